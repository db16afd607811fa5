#pragma once
// Removes its entity a set time after it starts: short-lived effects clean up after
// themselves.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace snaptongue {

class DestroyAfterSeconds : public engine::Component {
  public:
    float seconds = 1;

    void Start() override { StartRoutine(RemoveLater()); }

  private:
    engine::Routine RemoveLater() {
        co_await engine::WaitSeconds{seconds};
        Destroy(entity());
    }
};

}  // namespace snaptongue
