#include "content/bug_prefabs.h"

#include <string>
#include <vector>

#include "content/authoring.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/ui/destroy_after_seconds.h"
#include "game/ui/fade_in_out.h"

namespace snaptongue::content {

namespace {

// Bugs pass through each other and still touch the tongue.
constexpr engine::CollisionFilter kBugFilter{0x0002, 0xFFFF, -1};

struct BugLook {
    std::string image;  // wing frames are <image>_1 and <image>_2
    engine::Vec2 size;  // world units
    float radius;       // of the body's circle
    int sortingLayer = kLayerBugs;
};

std::vector<engine::Sprite> WingFrames(engine::Scene& scene, const std::string& image,
                                       engine::Vec2 size) {
    return {authoring::SizedSprite(scene, image + "_1", size),
            authoring::SizedSprite(scene, image + "_2", size)};
}

// The parts every kind shares: picture, dynamic body with a solid circle, the counted-hits
// tag. The kind's component comes after, so its start finds the body.
void BuildBody(engine::Entity& e, const engine::Sprite& firstFrame, const BugLook& look) {
    e.tag = "Breakable";
    e.AddComponent<engine::SpriteRenderer>(firstFrame).sortingLayer = look.sortingLayer;
    e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    e.AddComponent<engine::CircleCollider>(look.radius).SetFilter(kBugFilter);
}

template <class Kind>
engine::Prefab BugPrefab(engine::Scene& scene, std::string name, const BugLook& look) {
    std::vector<engine::Sprite> frames = WingFrames(scene, look.image, look.size);
    return {std::move(name), [frames, look](engine::Entity& e) {
                BuildBody(e, frames[0], look);
                e.AddComponent<Kind>().wingSprites = frames;
            }};
}

}  // namespace

engine::Prefab RegularBugPrefab(engine::Scene& scene) {
    return BugPrefab<Bug_Regular>(scene, "bug_Regular", {"bug_regular", {1.0f, 0.9f}, 0.42f});
}

engine::Prefab MosquitoPrefab(engine::Scene& scene) {
    return BugPrefab<Bug_Mosquito>(scene, "bug_Mosquito", {"bug_mosquito", {0.8f, 0.77f}, 0.32f});
}

engine::Prefab HangryBugPrefab(engine::Scene& scene) {
    return BugPrefab<Bug_Hangry>(scene, "bug_Hangry", {"bug_hangry", {1.2f, 1.04f}, 0.5f});
}

engine::Prefab LightingBugPrefab(engine::Scene& scene,
                                 engine::Ref<engine::SpriteRenderer> darkness) {
    const BugLook look{"bug_lighting", {1.0f, 0.96f}, 0.42f, kLayerLightSource};
    std::vector<engine::Sprite> unlit = WingFrames(scene, "bug_lighting", look.size);
    std::vector<engine::Sprite> lit = WingFrames(scene, "bug_lighting_lit", look.size);
    engine::Sprite rays = authoring::SizedSprite(scene, "light_rays", {7, 7});
    return {"bug_Lighting", [unlit, lit, rays, look, darkness](engine::Entity& e) {
                BuildBody(e, lit[0], look);
                e.tag.clear();  // the tongue cannot eat it
                engine::Entity& glow = e.scene().CreateEntity("LightRays", &e);
                auto& glowRenderer = glow.AddComponent<engine::SpriteRenderer>(rays);
                glowRenderer.sortingLayer = kLayerLight;
                auto& bug = e.AddComponent<Bug_Lighting>();
                bug.wingSprites = unlit;
                bug.wingSprites_Secondary = lit;
                bug.lightRaysLit = &glowRenderer;
                bug.lightRaysDarkBackground = darkness;
            }};
}

engine::Prefab SmokePrefab(engine::Scene& scene) {
    engine::Sprite puff = authoring::SizedSprite(scene, "smoke", {1.1f, 1.1f});
    return {"SmokePuff", [puff](engine::Entity& e) {
                e.AddComponent<engine::SpriteRenderer>(puff).sortingLayer = kLayerEffects;
                auto& fade = e.AddComponent<FadeInOut>();
                fade.timeDuration = 0.35f;
                fade.waitDuration = 0.1f;
                e.AddComponent<DestroyAfterSeconds>().seconds = 0.5f;
            }};
}

}  // namespace snaptongue::content
