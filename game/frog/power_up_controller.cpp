/*
 * Runs three timed modes through one shared pair of helpers: Turn sets a mode's factor, clock and
 * image, and CheckAttribute counts it down, pulses the image and puts the factor back to 1. Start
 * must come first, as it records the colours that Turn and the fade restore and then makes the
 * images invisible.
 */
#include "game/frog/power_up_controller.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/settings.h"
#include "engine/uikit/ui_image.h"

namespace snaptongue {
namespace {

constexpr float kPulseSwing = 0.25f;
// The swing of 0.25 divided by 25 changes the scale by about 0.01 either way.
constexpr float kPulseScaleDivisor = 25;

// Shows the image in its colour and remembers that colour; the image starts invisible.
engine::Color TakeAuthoredColor(engine::UIImage* image) {
    if (!image) return engine::Color::Clear();
    image->enabled = true;
    const engine::Color authored = image->color;
    image->color = engine::Color::Clear();
    return authored;
}

// Overwrites instead of adding: a repeat start neither stacks the factor nor lengthens the run
// beyond the full duration, and it undoes a fade in progress.
void Turn(bool& isOn, float& timer, float& factor, float value, float duration,
          engine::UIImage* image, const engine::Color& color) {
    factor = value;
    isOn = true;
    timer = duration;
    if (image) image->color = color;
}

}  // namespace

void PowerUpController::Start() {
    tongueSpeed = Swollen = bugSpeed = 1;
    resetTimerDuration = 7;
    tongueSpeed_timer = Swollen_timer = bugSpeed_timer = resetTimerDuration;
    freezeColor = TakeAuthoredColor(effectFreeze.get());
    hangryColor = TakeAuthoredColor(effectHangry.get());
    tongueColor = TakeAuthoredColor(effectSwollen.get());
    effectGrowing = true;
    // The freeze image's scale plus 0.1 becomes the base for all three images; without that image
    // the base stays as it was.
    if (effectFreeze) {
        const engine::Vec3 scale = effectFreeze->transform().LocalScale();
        scaleX = scale.x + 0.1f;
        scaleY = scale.y + 0.1f;
    }
}

void PowerUpController::Update() {
    CheckAttribute(isTongueSpeedOn, tongueSpeed_timer, tongueSpeed, effectHangry.get(),
                   hangryColor);
    CheckAttribute(isSwollenOn, Swollen_timer, Swollen, effectSwollen.get(), tongueColor);
    CheckAttribute(isBugSpeedOn, bugSpeed_timer, bugSpeed, effectFreeze.get(), freezeColor);
}

void PowerUpController::SetTongueSpeed(float speed) {
    Turn(isTongueSpeedOn, tongueSpeed_timer, tongueSpeed, speed, resetTimerDuration,
         effectHangry.get(), hangryColor);
}

void PowerUpController::SetSwollen(float size) {
    Turn(isSwollenOn, Swollen_timer, Swollen, size, resetTimerDuration, effectSwollen.get(),
         tongueColor);
}

void PowerUpController::SetBugSpeed(float speed) {
    Turn(isBugSpeedOn, bugSpeed_timer, bugSpeed, speed, resetTimerDuration, effectFreeze.get(),
         freezeColor);
}

void PowerUpController::CheckAttribute(bool& isOn, float& timer, float& factor,
                                       engine::UIImage* image, const engine::Color& color) {
    if (!isOn) return;
    const float dt = DeltaTime();
    timer -= dt;

    // Reduced motion: the mode's picture stays still.
    if (engine().settings().ReducedMotion()) {
        effectTransformSize = 0;
    } else if (effectGrowing) {
        // The phase is shared, so two running modes advance it twice a frame and the pulse goes
        // twice as fast.
        effectTransformSize += dt;
        if (effectTransformSize > kPulseSwing) effectGrowing = false;
    } else {
        effectTransformSize -= dt;
        if (effectTransformSize < -kPulseSwing) effectGrowing = true;
    }
    if (image) {
        // Width and height move in opposite directions, so the image squashes and stretches around
        // its base scale.
        image->transform().SetLocalScale({scaleX + effectTransformSize / kPulseScaleDivisor,
                                          scaleY - effectTransformSize / kPulseScaleDivisor, 1});
    }

    // The end is tested before the fade, so the colour is never multiplied by a negative time. The
    // fade starts from the stored colour, not the image's current one, so it does not compound:
    // 0.4 seconds left gives 40 percent.
    if (timer <= 0) {
        isOn = false;
        factor = 1;
        timer = resetTimerDuration;
        if (image) image->color = engine::Color::Clear();
    } else if (timer < 1) {
        // Fades out over the last second, alpha included.
        if (image) image->color = color * timer;
    }
}

}  // namespace snaptongue
