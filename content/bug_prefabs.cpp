#include "content/bug_prefabs.h"

#include <string>
#include <vector>

#include "content/authoring.h"
#include "content/bug_prefab_parts.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/moths.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/ui/destroy_after_seconds.h"
#include "game/ui/fade_in_out.h"

namespace snaptongue::content {

using parts::BugLook;

namespace {

// The stinkbug's puff: four units across at its fullest.
constexpr engine::Vec2 kCloudSize{1, 1};

constexpr auto NoTuning = [](engine::Entity&, Bug&) {};

// A counted one-set kind with nothing to tune.
template <class Kind>
engine::Prefab PlainPrefab(engine::Scene& scene, std::string name, const BugLook& look) {
    return parts::KindPrefab<Kind>(std::move(name), look, {parts::Frames(scene, look), {}, {}},
                                   kLayerBugs, false, NoTuning);
}

// A counted kind that shows it is hurt after its first hit.
template <class Kind>
engine::Prefab HurtablePrefab(engine::Scene& scene, std::string name, const BugLook& look) {
    return parts::KindPrefab<Kind>(
        std::move(name), look, {parts::Frames(scene, look), parts::Frames(scene, look, "hurt"), {}},
        kLayerBugs, false, NoTuning);
}

}  // namespace

engine::Prefab RegularBugPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Regular>(scene, "bug_Regular", {"regular", {1.0f, 0.9f}, 0.42f});
}

engine::Prefab GnatPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Gnat>(scene, "bug_Gnat", {"gnat", {0.6f, 0.55f}, 0.26f});
}

engine::Prefab MosquitoPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Mosquito>(scene, "bug_Mosquito", {"mosquito", {0.8f, 0.77f}, 0.32f});
}

engine::Prefab HorseflyPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Horsefly>(scene, "bug_Horsefly", {"horsefly", {1.3f, 1.15f}, 0.52f});
}

engine::Prefab DeerflyPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Deerfly>(scene, "bug_Deerfly", {"deerfly", {1.1f, 1.0f}, 0.45f});
}

engine::Prefab LadybugPrefab(engine::Scene& scene) {
    return HurtablePrefab<Bug_Ladybug>(scene, "bug_Ladybug", {"ladybug", {1.0f, 1.0f}, 0.45f});
}

engine::Prefab StinkbugPrefab(engine::Scene& scene) {
    const BugLook look{"stinkbug", {1.2f, 1.2f}, 0.5f};
    const engine::Sprite cloud = authoring::SizedSprite(scene, "stink_cloud", kCloudSize);
    return parts::KindPrefab<Bug_Stinkbug>(
        "bug_Stinkbug", look, {parts::Frames(scene, look), {}, {}}, kLayerBugs, true,
        [cloud](engine::Entity& e, Bug_Stinkbug& bug) {
            auto& puff = parts::ChildPicture(e, "StinkCloud", cloud, {0, 0}, kLayerEffects);
            puff.transform().SetLocalScale({0, 0, 1});  // until the first hit
            bug.stinkCloud = &puff.entity();
        });
}

engine::Prefab LightingBugPrefab(engine::Scene& scene,
                                 engine::Ref<engine::SpriteRenderer> darkness) {
    const BugLook look{"lighting", {1.0f, 0.96f}, 0.42f, false};  // the tongue cannot eat it
    const engine::Sprite rays = authoring::SizedSprite(scene, "light_rays", {7, 7});
    std::vector<engine::Sprite> lit = parts::Frames(scene, look, "lit");
    return parts::KindPrefab<Bug_Lighting>(
        "bug_Lighting", look, {parts::Frames(scene, look), lit, {}}, kLayerLightSource, false,
        [rays, lit, darkness](engine::Entity& e, Bug_Lighting& bug) {
            e.GetComponent<engine::SpriteRenderer>()->sprite = lit.front();  // it starts lit
            bug.lightRaysLit = &parts::ChildPicture(e, "LightRays", rays, {0, 0}, kLayerLight);
            bug.lightRaysDarkBackground = darkness;
        });
}

engine::Prefab HangryBugPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Hangry>(scene, "bug_Hangry", {"hangry", {1.2f, 1.04f}, 0.5f});
}

engine::Prefab BeePrefab(engine::Scene& scene) {
    const BugLook look{"bee", {1.1f, 1.1f}, 0.48f};
    return parts::KindPrefab<Bug_Bee>("bug_Bee", look, {parts::Frames(scene, look), {}, {}},
                                      kLayerBugs, true, NoTuning);
}

engine::Prefab FreezeBugPrefab(engine::Scene& scene) {
    return HurtablePrefab<Bug_Freeze>(scene, "bug_Freeze", {"freeze", {1.0f, 0.95f}, 0.43f});
}

engine::Prefab GoldBugPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Gold>(scene, "bug_Gold", {"gold", {1.0f, 0.95f}, 0.43f});
}

engine::Prefab ClownMothPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Moth_Clown>(scene, "moth_Clown", {"clownmoth", {1.3f, 1.0f}, 0.5f});
}

engine::Prefab TarvelMothPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Moth_Tarvel>(scene, "moth_Tarvel", {"tarvelmoth", {1.3f, 1.0f}, 0.5f});
}

engine::Prefab ImperialMothPrefab(engine::Scene& scene) {
    return PlainPrefab<Bug_Moth_Imperial>(scene, "moth_Imperial",
                                          {"imperialmoth", {1.5f, 1.1f}, 0.55f});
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
