#pragma once
// Screen geometry of aiming, in screen pixels with the origin at the bottom-left.

#include "engine/core/math.h"

namespace snaptongue {

// Degrees that turn the tongue's local up axis from its base toward the touch (worked out in
// double precision, as the aim arrow and the tutorial pointer also need it).
float AimAngle(engine::Vec2 base, engine::Vec2 touch);

// The markers of the valid area: the height line, and the aiming box's left/bottom and right
// edges (the y of the right marker plays no part).
struct AimLimits {
    engine::Vec2 height;
    engine::Vec2 left;
    engine::Vec2 right;
};

// Throw method: inside the aiming box, edges included. Tap method: on or above the height line.
bool IsTouchValid(bool throwMethod, engine::Vec2 touch, const AimLimits& limits);

}  // namespace snaptongue
