#pragma once
// The templates of the ordinary bug kinds the play controllers let in: pictures, body and
// collider, and each kind's component with its tuning. The bosses and their minions are in
// boss_prefabs.h.

#include "engine/core/prefab.h"
#include "engine/core/ref.h"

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

engine::Prefab RegularBugPrefab(engine::Scene& scene);
engine::Prefab GnatPrefab(engine::Scene& scene);
engine::Prefab MosquitoPrefab(engine::Scene& scene);
engine::Prefab HorseflyPrefab(engine::Scene& scene);
engine::Prefab DeerflyPrefab(engine::Scene& scene);
engine::Prefab LadybugPrefab(engine::Scene& scene);
// Uncounted; it carries its stink cloud.
engine::Prefab StinkbugPrefab(engine::Scene& scene);
// The night levels' light: it dims `darkness` (the scene's night overlay) while its light is on.
engine::Prefab LightingBugPrefab(engine::Scene& scene,
                                 engine::Ref<engine::SpriteRenderer> darkness);
engine::Prefab HangryBugPrefab(engine::Scene& scene);
engine::Prefab BeePrefab(engine::Scene& scene);  // uncounted
engine::Prefab FreezeBugPrefab(engine::Scene& scene);
engine::Prefab GoldBugPrefab(engine::Scene& scene);
engine::Prefab ClownMothPrefab(engine::Scene& scene);
engine::Prefab TarvelMothPrefab(engine::Scene& scene);
engine::Prefab ImperialMothPrefab(engine::Scene& scene);
// The puff a dying bug leaves behind.
engine::Prefab SmokePrefab(engine::Scene& scene);

}  // namespace snaptongue::content
