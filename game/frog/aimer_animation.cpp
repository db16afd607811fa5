/*
 * Switches each frame between animating the aimer, waiting with a still aimer, and pulsing the
 * hint. Aiming decides first and resets the other two states, so every release starts a fresh
 * wait. The wait is a routine that only sets flags; Update reads them and does the drawing.
 */
#include "game/frog/aimer_animation.h"

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/uikit/ui_image.h"
#include "game/frog/tongue.h"

namespace snaptongue {
namespace {

constexpr engine::Color kHintHidden{1, 1, 1, 0};
// The pulse turns at these bounds, compared in double precision.
constexpr double kPulseTop = 1.01;
constexpr double kPulseBottom = 0.99;

}  // namespace

void AimerAnimation::Start() {
    timeCounterUp = false;
    showTapImage = false;
    waitRunning = false;
    animationTimer = animationStartTime = 0.05f;
    spriteCounter = 0;
    timeCounter = 1;
    HideHint();
}

bool AimerAnimation::Aiming() const {
    const bool touching = input().PointerPressed() || input().PointerHeld();
    return (touching && tongue && tongue->IsScreenInputValid()) || tutorialLevel;
}

void AimerAnimation::Update() {
    if (Aiming()) {
        // A stopped routine never reaches its last lines, so waitRunning is cleared here by hand;
        // left true, it would block every later wait.
        StopRoutine("TapHereTimer");
        showTapImage = false;
        waitRunning = false;
        HideHint();
        AnimateAimer();
    } else if (showTapImage) {
        ShowStationaryAimer();
        PulseHint();
    } else {
        ShowStationaryAimer();
        if (!waitRunning) StartRoutine("TapHereTimer", TapHereTimer());
    }
}

void AimerAnimation::AnimateAimer() {
    animationTimer -= DeltaTime();
    if (animationTimer >= 0) return;
    // Steps before showing, so the first change after Start shows frame 1, not 0. An empty list
    // leaves the aimer as it is.
    spriteCounter += 1;
    if (spriteCounter >= static_cast<int>(aimer_sprite.size())) spriteCounter = 0;
    if (aimer && spriteCounter < static_cast<int>(aimer_sprite.size())) {
        aimer->sprite = aimer_sprite[spriteCounter];
    }
    animationTimer = animationStartTime;
}

void AimerAnimation::PulseHint() {
    if (engine().settings().ReducedMotion()) {
        // Reduced motion: the hint shows steadily, at the pulse's strongest colour.
        if (tapHereImage) tapHereImage->transform().SetLocalScale({1, 1, 1});
        const float a = (1.01f - static_cast<float>(kPulseBottom)) * sizeFactor * 10;
        if (tapHereImage) tapHereImage->color = {1, 1, a, a};
        return;
    }
    // The bounds are tested after the step, so the counter can overshoot by one step before it
    // turns. timeFactor divides, so it must not be zero.
    timeCounter += (timeCounterUp ? 1 : -1) * DeltaTime() / timeFactor;
    if (static_cast<double>(timeCounter) > kPulseTop) timeCounterUp = false;
    if (static_cast<double>(timeCounter) < kPulseBottom) timeCounterUp = true;
    if (!tapHereImage) return;
    // Largest and strongest at the low end of the counter.
    const float s = (1 - timeCounter) * sizeFactor + 1;
    tapHereImage->transform().SetLocalScale({s, s, 1});
    // With sizeFactor 1, a counter of 0.99 gives scale 1.01 and alpha 0.2; at 1.01 the scale is
    // 0.99 and alpha about 0.
    const float a = (1.01f - timeCounter) * sizeFactor * 10;
    tapHereImage->color = {1, 1, a, a};
}

void AimerAnimation::HideHint() {
    if (tapHereImage) tapHereImage->color = kHintHidden;
}

void AimerAnimation::ShowStationaryAimer() {
    if (aimer) aimer->sprite = stationaryAimer;
}

engine::Routine AimerAnimation::TapHereTimer() {
    waitRunning = true;
    co_await engine::WaitSeconds{kTapHereWait};
    showTapImage = true;
    waitRunning = false;
}

}  // namespace snaptongue
