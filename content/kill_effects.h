#pragma once
// The bits a bug may leave when it is eaten, besides its puff of smoke: now and then a wing or
// a leg that shows for a moment and fades.

#include "engine/core/prefab.h"

namespace engine {
class Scene;
}

namespace snaptongue::content {

// The scene objects "WingEffect" and "LegEffect" that the bugs copy from.
void BuildBodyPartEffects(engine::Scene& scene);

}  // namespace snaptongue::content
