/*
 * Leaves the HUD enabled and the frog canvas disabled once Start returns, with the eyes image
 * fully transparent; unset references are skipped.
 */
#include "game/frog/zoom_controller.h"

#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"

namespace snaptongue {

void ZoomController::Start() {
    if (HUD) HUD->enabled = false;
    if (frogCanvas) frogCanvas->enabled = true;
    if (eyes) eyes->color = {1, 1, 1, 0};
    ZoomInEffect();
}

void ZoomController::ZoomInEffect() {
    if (HUD) HUD->enabled = true;
    if (frogCanvas) frogCanvas->enabled = false;
}

}  // namespace snaptongue
