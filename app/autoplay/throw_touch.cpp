#include "app/autoplay/throw_touch.h"

#include <algorithm>
#include <cmath>

#include "game/frog/tongue.h"
#include "game/frog/tongue_aim.h"

namespace snaptongue::app {
namespace {

// A tap reaches as far as the tap's distance from the screen's bottom below the frog, against
// the height above the frog, times this (what a player learns of the tap method).
constexpr float kTapReach = 1.1f;

engine::Vec2 Whole(engine::Vec2 p) {
    return {std::round(p.x), std::round(p.y)};
}

// The tongue's length factor for a tap there.
float TapFactor(const FieldView& view, engine::Vec2 base, engine::Vec2 touch) {
    const double dx = base.x - touch.x;
    const double dy = touch.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy) / (view.screenSize.y - base.y) *
                              static_cast<double>(kTapReach));
}

// Tap method: the touch along the aim that gives the length factor `factor`, moved up to the
// height line if it falls below it; none if the screen ends first.
std::optional<engine::Vec2> TapTouch(const FieldView& view, engine::Vec2 base,
                                     engine::Vec2 direction, float factor) {
    if (direction.y <= 0) return std::nullopt;
    const double k = factor * (view.screenSize.y - base.y) / kTapReach;
    const double b = base.y * direction.y;
    double along = -b + std::sqrt(std::max(0.0, b * b - double(base.y) * base.y + k * k));
    along = std::max(along, double(view.aim.height.y - base.y) / direction.y);
    const engine::Vec2 touch = Whole(base + direction * static_cast<float>(along));
    const bool onScreen =
        touch.x >= 0 && touch.x < view.screenSize.x && touch.y < view.screenSize.y;
    if (!onScreen || !IsTouchValid(false, touch, view.aim)) return std::nullopt;
    return touch;
}

// The quickest tap for a bug at `distance`: long enough to get through it, and the factor
// that brings the tip there soonest (a longer throw starts further back, a shorter one
// stretches more slowly).
float QuickestTapFactor(const SeenTongue& tongue, float distance, float radius) {
    const float needed = (distance + radius) / tongue.length;
    return std::max(needed, std::sqrt(needed / tongue.speedFactor));
}

}  // namespace

std::optional<engine::Vec2> BoxTouch(const FieldView& view, engine::Vec2 base,
                                     engine::Vec2 direction) {
    if (direction.y <= 0) return std::nullopt;
    const AimLimits& box = view.aim;
    float far = (box.height.y - base.y) / direction.y;
    if (direction.x > 0) far = std::min(far, (box.right.x - base.x) / direction.x);
    if (direction.x < 0) far = std::min(far, (box.left.x - base.x) / direction.x);
    const float near = (box.left.y - base.y) / direction.y;
    for (float along = far; along >= near; along -= 1) {
        const engine::Vec2 touch = Whole(base + direction * along);
        if (IsTouchValid(true, touch, box)) return touch;
    }
    return std::nullopt;
}

std::optional<Throw> ThrowToward(const FieldView& view, engine::Vec2 point, float radius) {
    const SeenTongue& tongue = view.tongue;
    const engine::Vec2 base = view.projection.ToScreen(tongue.base);
    const engine::Vec2 offset = point - tongue.base;
    const float distance = offset.Length();
    if (distance <= 0) return std::nullopt;
    const engine::Vec2 direction = offset / distance;
    const std::optional<engine::Vec2> touch =
        tongue.throwMethod
            ? BoxTouch(view, base, direction)
            : TapTouch(view, base, direction, QuickestTapFactor(tongue, distance, radius));
    if (!touch) return std::nullopt;
    const engine::Vec2 thrown = *touch - base;
    return Throw{*touch, thrown / thrown.Length(),
                 tongue.throwMethod ? Tongue::kPullDistancePercent : TapFactor(view, base, *touch)};
}

std::optional<Throw> ThrowAlong(const FieldView& view, engine::Vec2 direction) {
    const engine::Vec2 base = view.projection.ToScreen(view.tongue.base);
    const std::optional<engine::Vec2> touch = BoxTouch(view, base, direction);
    if (!touch) return std::nullopt;
    const engine::Vec2 thrown = *touch - base;
    return Throw{*touch, thrown / thrown.Length(), Tongue::kPullDistancePercent};
}

}  // namespace snaptongue::app
