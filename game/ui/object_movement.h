#pragma once
// A delayed, timed move of the own physics body in one of four directions, for the menu and
// transition screens. It starts by itself when its scene starts.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace snaptongue {

class ObjectMovement : public engine::Component {
  public:
    float velocityVariable = 1;       // speed, world units per second
    float waitDuration = 0;           // seconds before the move
    float stopAfterThisDuration = 1;  // seconds of the move
    char moveDirection = 'D';         // 'U', 'R', 'L'; any other character moves down
    engine::Vec3 originalPosition;

    void Start() override;

    void StartAnimation();
    void ResetPosition();

  private:
    engine::Routine Move();
};

}  // namespace snaptongue
