#pragma once
// The panels' per-frame smoothing: the coordinate covers min(1, k * dt) of the way left to
// its target, so it closes in without a fixed end time.

#include <algorithm>

namespace snaptongue {

inline float SlideStep(float position, float target, float k, float dt) {
    return position + (target - position) * std::min(1.0f, k * dt);
}

}  // namespace snaptongue
