#pragma once
// A countdown clock: timeLeft loses the frame time every frame and keeps going below zero, so
// whoever reads it decides what running out means. The timer mode's game clock and the shared
// "Dung Beetle Timer" of the rhino beetle's minions are both one.

#include "engine/core/component.h"

namespace snaptongue {

class Timer : public engine::Component {
  public:
    float timeLeft = 0;  // seconds; may be negative

    void Update() override { timeLeft -= DeltaTime(); }

    void Reset(float duration) { timeLeft = duration; }
    void AddSeconds(float seconds) { timeLeft += seconds; }
};

}  // namespace snaptongue
