#include "game/frog/camera_controller.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"

namespace snaptongue {

void CameraController::Awake() {
    startingPosition = transform().LocalPosition();
    shakeDuration = 1;
}

void CameraController::ShakeCamera(float duration, float shakeFactor) {
    // Reduced motion: the camera never shakes.
    if (engine().settings().ReducedMotion()) return;
    StopRoutine("Shake");
    transform().SetLocalPosition(startingPosition);
    shakeDuration = duration;
    shakeAmount = shakeFactor;
    StartRoutine("Shake", Shake());
}

engine::Routine CameraController::Shake() {
    shakeTimer = 0;
    while (shakeTimer < shakeDuration) {
        shakeTimer += DeltaTime();
        // Shake is decoration: it draws from its own stream so it never changes a game.
        transform().SetLocalPosition(startingPosition +
                                     DecorationRandom().InsideUnitSphere() * shakeAmount);
        co_await engine::NextFrame{};
    }
    transform().SetLocalPosition(startingPosition);
}

}  // namespace snaptongue
