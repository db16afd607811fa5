#pragma once
// The template of every bug kind, from its row of the template table: pictures, body and
// collider, and the kind's component with its tuning. What the kind is in the game (its family,
// counting, card and sound) is its row of the kind table, game/bugs/bug_kinds.h.

#include <string>
#include <string_view>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/bugs/bug_kind.h"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue::content {

// Sorting layers of the play field, back to front.
enum SortingLayer : int {
    kLayerBackground = 0,
    kLayerClouds = 1,
    kLayerLight = 2,
    kLayerFrog = 3,
    kLayerTongue = 4,
    kLayerBugs = 5,
    kLayerEffects = 6,
    kLayerDarkness = 7,
    kLayerLightSource = 8,
};

// A kind's template. `darkness` is the scene's night overlay, which the lighting bug dims while
// its light is on; without it the lighting bug shows its light rays only.
engine::Prefab BugTemplate(BugKind kind, engine::Scene& scene,
                           engine::Ref<engine::SpriteRenderer> darkness = nullptr);

// What a kind's pictures are named by: bug_<this>_<frame>.
std::string_view PictureKind(BugKind kind);

// The puff a dying bug leaves behind.
engine::Prefab SmokePrefab(engine::Scene& scene);

}  // namespace snaptongue::content
