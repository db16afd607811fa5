#pragma once
// A read-out that refreshes itself on a routine and that the reward presentation pauses while
// its icon flies: the lives panel and the bank drawers.

#include "engine/core/component.h"

namespace snaptongue {

class PausableReadout : public engine::Component {
  public:
    virtual void StopUpdatingValues() = 0;
    virtual void StartUpdatingValues() = 0;
};

}  // namespace snaptongue
