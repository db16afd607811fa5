#include "game/ui/canvas_slider.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "game/ui/popup_turns.h"
#include "game/ui/slide_step.h"

namespace snaptongue {

engine::Vec2 CanvasSlider::RestArea(const engine::Canvas* canvas, engine::Vec2 screen) {
    return canvas ? canvas->Size() : screen;
}

engine::RectTransform* CanvasSlider::Panel() const {
    return GetComponent<engine::RectTransform>();
}

void CanvasSlider::Awake() {
    engine::RectTransform* panel = Panel();
    if (panel) thisCanvas = panel->OwningCanvas();
    isVisible = false;
    // Far off-screen in the canvas's own units, so that a scaled canvas (a tall 4:3 screen, a
    // small window) cannot leave the panel peeking in.
    const engine::Vec2 area = RestArea(thisCanvas.get(), engine().ScreenSize());
    float rest = 0;
    if (slideFromTop)
        rest =
            startFromRightHere && panel ? panel->anchoredPosition.y : kRestScreenHeights * area.y;
    else
        rest =
            startFromRightHere && panel ? panel->anchoredPosition.x : kRestScreenHeights * area.x;
    startingPosition = lerpToPosition = rest;
}

void CanvasSlider::Update() {
    engine::RectTransform* panel = Panel();
    if (!panel) return;
    engine::Vec2& p = panel->anchoredPosition;
    if (slideFromTop)
        p = {0, SlideStep(p.y, lerpToPosition, kSlideRate, DeltaTime())};
    else
        p = {SlideStep(p.x, lerpToPosition, kSlideRate, DeltaTime()), 0};
}

void CanvasSlider::ActivateCanvas() {
    auto show = [this] {
        lerpToPosition = 0;
        isVisible = true;
    };
    if (popupTurns) {
        popupTurns->Ask(*this, std::move(show));
    } else {
        show();
    }
}

void CanvasSlider::ExitCanvas() {
    lerpToPosition = startingPosition;
    StartRoutine(HideAfterExit());
}

engine::Routine CanvasSlider::HideAfterExit() {
    co_await engine::WaitSeconds{0.1f};
    isVisible = false;
    // By now it is nearly out of sight: the next popup may come in.
    if (popupTurns) popupTurns->Gone(*this);
}

}  // namespace snaptongue
