/*
 * Slides the panel between a rest place above the canvas and y 0. ActivateCompletionCanvas and
 * ExitCompletionCanvas only choose the target; Update does the moving, a step per frame.
 */
#include "game/ui/level_complete_canvas.h"

#include "engine/core/engine.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_text.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/slide_step.h"

namespace snaptongue {

// Target and rest place start out equal, so Update keeps the panel away until it is asked in: a
// canvas 800 high rests it at 1600.
void LevelCompleteCanvas::Awake() {
    // Twice the canvas's height above: off-screen whatever the canvas's scale.
    startingPosition = lerpToPosition =
        kRestScreenHeights * CanvasSlider::RestArea(completeCanvas.get(), engine().ScreenSize()).y;
}

void LevelCompleteCanvas::Update() {
    auto* panel = GetComponent<engine::RectTransform>();
    if (!panel) return;
    panel->anchoredPosition.y =
        SlideStep(panel->anchoredPosition.y, lerpToPosition, kDropRate, DeltaTime());
}

void LevelCompleteCanvas::ActivateCompletionCanvas(const std::string& display) {
    if (win_lose_text) win_lose_text->text = display;
    lerpToPosition = 0;
}

void LevelCompleteCanvas::ExitCompletionCanvas() {
    lerpToPosition = startingPosition;
}

}  // namespace snaptongue
