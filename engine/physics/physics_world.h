#pragma once
// The physics world of the running game (one for the whole run: persistent entities keep
// their bodies across scene loads). Engine::RunFrame drives it in phase 5.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider;

struct TriggerContact {
    Ref<Collider> a;  // the older collider of the pair
    Ref<Collider> b;
};

class PhysicsWorld {
  public:
    PhysicsWorld(float stepSeconds, int maxStepsPerFrame);
    ~PhysicsWorld();

    // Adds dt to the accumulator and runs the fixed steps now due (at most the cap; the rest
    // is dropped). Before each step the bodies take their entities' transforms; after it they
    // write positions back and `dispatch` gets the trigger contacts that began in it.
    void Advance(float dt, const std::function<void(const std::vector<TriggerContact>&)>& dispatch);

    // Drops the part of a step left over from the frames before.
    void ResetAccumulator() { accumulator_ = 0; }
    float StepSeconds() const { return stepSeconds_; }
    int64_t StepCount() const { return steps_; }

  private:
    friend class RigidBody;
    friend class Collider;
    struct Impl;

    float stepSeconds_;
    int maxSteps_;
    double accumulator_ = 0;
    int64_t steps_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
