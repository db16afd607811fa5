#pragma once
// Shakes the camera for a time and a strength: the boss banner, the stinkbug and the
// dragonfly use it. At most one shake runs; a new one starts again from the rest position,
// which is where the scene placed the camera.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace snaptongue {

class CameraController : public engine::Component {
  public:
    float shakeAmount = 0.2f;

    // The rest position is taken as soon as the camera exists, so a shake asked for before the
    // first frame cannot make the camera's origin its rest.
    void Awake() override;

    void ShakeCamera(float duration, float shakeFactor);
    bool IsShaking() const { return IsRoutineRunning("Shake"); }
    engine::Vec3 StartingPosition() const { return startingPosition; }

  private:
    engine::Routine Shake();

    engine::Vec3 startingPosition;
    float shakeTimer = 0;
    float shakeDuration = 1;
};

}  // namespace snaptongue
