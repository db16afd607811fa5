#pragma once
// Where to press for a throw in a given direction, as each input method takes a press: inside
// the aiming box for the throw method, at the point to reach for the tap method.

#include <optional>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

// A throw as the touch gives it: the touch, the direction and the length factor.
struct Throw {
    engine::Vec2 touch;
    engine::Vec2 direction;  // world and screen alike (the camera only scales and moves)
    float factor = 0;
};

// Throw method: the touch along `direction` from the base (screen pixels) inside the aiming
// box, as far from the frog as the box allows (the farther, the finer the angle).
std::optional<engine::Vec2> BoxTouch(const FieldView& view, engine::Vec2 base,
                                     engine::Vec2 direction);

// The throw toward a world point, as the active input method makes it.
std::optional<Throw> ThrowToward(const FieldView& view, engine::Vec2 point, float radius);

// The throw of the throw method along `direction` (world), through the aiming box.
std::optional<Throw> ThrowAlong(const FieldView& view, engine::Vec2 direction);

}  // namespace snaptongue::app
