#pragma once
// Scene wiring for cut scenes: calls its action once, a set time after its scene starts (the
// transition frog starts hopping once it has landed).

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace snaptongue {

class TimedCue : public engine::Component {
  public:
    float waitDuration = 0;  // seconds after the start
    std::function<void()> action;

    void Start() override { StartRoutine(Cue()); }

  private:
    engine::Routine Cue() {
        co_await engine::WaitSeconds{waitDuration};
        if (action) action();
    }
};

}  // namespace snaptongue
