/*
 * Works out the throw's rotation and tests touches against the limits, keeping no state.
 */
#include "game/frog/tongue_aim.h"

#include <cmath>
#include <numbers>

namespace snaptongue {

float AimAngle(engine::Vec2 base, engine::Vec2 touch) {
    const double dy = static_cast<double>(touch.y) - base.y;
    const double dx = static_cast<double>(touch.x) - base.x;
    // atan2 measures from the x axis, the tongue from its up axis, hence the 90: a touch up and
    // right at 45 degrees gives -45, straight up gives 0.
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / std::numbers::pi - 90.0);
}

bool IsTouchValid(bool throwMethod, engine::Vec2 touch, const AimLimits& limits) {
    if (!throwMethod) return touch.y >= limits.height.y;
    return touch.y <= limits.height.y && touch.y >= limits.left.y && touch.x >= limits.left.x &&
           touch.x <= limits.right.x;
}

}  // namespace snaptongue
