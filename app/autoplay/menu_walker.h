#pragma once
// How the autoplayer finds its way through the menus, as a player on the campaign would: from
// the title to the level select, and there to the first open level it has no stars on yet (on
// a fresh start that leads through the campaign tutorial). The cut scenes it watches.

#include <optional>

#include "app/autoplay/field_view.h"
#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace snaptongue::app {

// The button to press on a menu screen now, or nothing.
std::optional<engine::Vec2> MenuButtonToPress(engine::Scene& scene, const FieldView& view);

}  // namespace snaptongue::app
