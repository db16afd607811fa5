/*
 * Sets up two scene objects whose KillEffect holds a prefab for a body part. The prefab's function
 * gives each copy its sprite, its fade and its own end.
 */
#include "content/kill_effects.h"

#include <string>

#include "content/authoring.h"
#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/kill_effect.h"
#include "game/ui/destroy_after_seconds.h"
#include "game/ui/fade_in_out.h"

namespace snaptongue::content {

namespace {

// Shows over the smoke, then fades out with it.
engine::Prefab BodyPartPrefab(engine::Scene& scene, const std::string& image, engine::Vec2 size,
                              engine::Vec2 offset) {
    // The offset is taken out of the pivot, in fractions of the picture: the wing's pivot is
    // (0.05, 0.2), so the picture lies up and right of the spawn point.
    const engine::Sprite part =
        authoring::SizedSprite(scene, image, size, {0.5f - offset.x, 0.5f - offset.y});
    // The sprite is captured by value because the prefab is used long after this function returns.
    return {image, [part](engine::Entity& e) {
                auto& renderer = e.AddComponent<engine::SpriteRenderer>(part);
                renderer.sortingLayer = kLayerEffects;
                renderer.sortingOrder = 1;
                auto& fade = e.AddComponent<FadeInOut>();
                fade.timeDuration = 0.4f;
                fade.waitDuration = 0.2f;
                // A 0.2 s wait and a 0.4 s fade end at 0.6 s, just before the entity goes.
                e.AddComponent<DestroyAfterSeconds>().seconds = 0.7f;
            }};
}

}  // namespace

void BuildBodyPartEffects(engine::Scene& scene) {
    // Off the centre, so they peek out of the puff.
    scene.CreateEntity("WingEffect").AddComponent<KillEffect>().effect =
        BodyPartPrefab(scene, "effect_wing", {0.6f, 0.4f}, {0.45f, 0.3f});
    scene.CreateEntity("LegEffect").AddComponent<KillEffect>().effect =
        BodyPartPrefab(scene, "effect_leg", {0.4f, 0.4f}, {-0.4f, -0.35f});
}

}  // namespace snaptongue::content
