/*
 * Counts down to the next blink, plays it, then opens the demo button for a moment. Update starts
 * Blink when the countdown runs out; Blink ends by restoring the regular picture and starting
 * OpenDemoButton, which locks the button again after its wait.
 */
#include "game/ui/frog_blink_controller.h"

#include "engine/core/random.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"

namespace snaptongue {

float FrogBlinkController::NextBlinkDelay() {
    // A whole number of seconds; the blink is decoration, so it draws from that stream.
    return static_cast<float>(DecorationRandom().RandomInt(2, 10));
}

void FrogBlinkController::Show(const engine::Sprite& picture) {
    if (displayImage) displayImage->sprite = picture;
}

void FrogBlinkController::SetDemoInteractable(bool on) {
    if (bugDemoButton) bugDemoButton->interactable = on;
}

void FrogBlinkController::Start() {
    SetDemoInteractable(false);
    Show(regularFrog);
    blinkTimer = NextBlinkDelay();
}

void FrogBlinkController::Update() {
    blinkTimer -= DeltaTime();
    if (blinkTimer < 0) StartRoutine("Blink", Blink());
}

engine::Routine FrogBlinkController::Blink() {
    // The countdown is wound up before the pictures play; left below zero, it would have Update
    // start the blink again on every frame.
    blinkTimer = NextBlinkDelay();
    // Closing then opening: frames 0 .. L-1 .. 0, the middle one shown once.
    const int frames = static_cast<int>(blinkFrog.size());
    // Three pictures give five steps, 0 1 2 1 0: step 3 shows 2 * 3 - 2 - 3 = 1. With no pictures
    // the limit is -1, so the loop is skipped and the button still opens.
    for (int step = 0; step < 2 * frames - 1; ++step) {
        Show(blinkFrog[step < frames ? step : 2 * frames - 2 - step]);
        co_await engine::WaitSeconds{kFrameSeconds};
    }
    Show(regularFrog);
    StartRoutine(OpenDemoButton());
}

engine::Routine FrogBlinkController::OpenDemoButton() {
    SetDemoInteractable(true);
    co_await engine::WaitSeconds{kDemoOpenSeconds};
    SetDemoInteractable(false);
}

}  // namespace snaptongue
