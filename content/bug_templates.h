#pragma once
// Every bug kind's template onto a play controller's template fields, with the scene's
// "Dung Beetle Timer" that the rhino beetle's template needs.

#include "engine/core/ref.h"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue {
class GameManager;
}

namespace snaptongue::content {

// `darkness` is the scene's night overlay, switched by the lighting bug.
void AuthorBugTemplates(GameManager& game, engine::Scene& scene,
                        engine::Ref<engine::SpriteRenderer> darkness);

}  // namespace snaptongue::content
