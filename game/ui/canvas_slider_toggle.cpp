#include "game/ui/canvas_slider_toggle.h"

#include "engine/core/entity.h"
#include "engine/uikit/ui_image.h"

namespace snaptongue {

void CanvasSlider_Toggle::ArrowButton() {
    if (canvasOut) {
        angle = {0, 0, 0};
        lerpToPosition = startingPosition;
        StartRoutine(HideAfterExit());
    } else {
        angle = {0, 0, 180};
        lerpToPosition = 0;
        isVisible = true;
    }
    // Only the turn about the screen axis shows on a flat arrow.
    if (arrowImage) arrowImage->entity().transform().SetLocalRotation(angle.z);
    canvasOut = !canvasOut;
}

}  // namespace snaptongue
