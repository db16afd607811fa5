#include "content/boss_prefabs.h"

#include "content/authoring.h"
#include "content/bug_prefab_parts.h"
#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "game/bugs/bosses.h"
#include "game/bugs/minions.h"

namespace snaptongue::content {

using parts::BugLook;

namespace {

// The molt window. A throw that touches something recoils at once and the next can follow
// about half a second later, while the shell dropped at the first hit drifts off sideways
// within a second: three seconds leave room for a second throw once the way is clear, yet
// punish waiting for the blink at its end.
constexpr float kCicadaMoltWindow = 3;
// Seconds between two drones of the queen. With three at the start and five per hit, one
// every five seconds keeps the swarm growing through a fight of half a minute without
// burying her before the player has landed the first hit.
constexpr float kQueenDroneInterval = 5;

constexpr engine::Vec2 kFlameSize{1.2f, 1.6f};
constexpr engine::Vec2 kFlameOffset{0, 0.75f};  // above the dragonfly's head

// A boss: primary frames, then the hurt and the wounded sets of its two damage stages.
parts::KindSets StagedSets(engine::Scene& scene, const BugLook& look) {
    return {parts::Frames(scene, look), parts::Frames(scene, look, "hurt"),
            parts::Frames(scene, look, "wounded")};
}

template <class Kind>
engine::Prefab MinionPrefab(engine::Scene& scene, std::string name, const BugLook& look) {
    return parts::KindPrefab<Kind>(std::move(name), look, {parts::Frames(scene, look), {}, {}},
                                   kLayerBugs, true, [](engine::Entity&, Bug&) {});
}

}  // namespace

engine::Prefab CicadaPrefab(engine::Scene& scene) {
    const BugLook look{"cicada", {2.0f, 1.8f}, 0.8f};
    engine::Prefab shell = CicadaShellPrefab(scene);
    return parts::KindPrefab<Bug_BOSS_Cicada>(
        "boss_Cicada", look, {parts::Frames(scene, look), parts::Frames(scene, look, "molted"), {}},
        kLayerBugs, false, [shell](engine::Entity&, Bug_BOSS_Cicada& boss) {
            boss.cicadaShell = shell;
            boss.shellTimer_StartValue = kCicadaMoltWindow;
        });
}

engine::Prefab DeathsHeadMothPrefab(engine::Scene& scene) {
    const BugLook look{"deathshead", {2.6f, 2.0f}, 0.95f};
    engine::Prefab clown = ClownMothPrefab(scene);
    engine::Prefab tarvel = TarvelMothPrefab(scene);
    engine::Prefab imperial = ImperialMothPrefab(scene);
    return parts::KindPrefab<Bug_BOSS_DH>(
        "boss_DH", look, StagedSets(scene, look), kLayerBugs, false,
        [clown, tarvel, imperial](engine::Entity&, Bug_BOSS_DH& boss) {
            boss.moth_Clown = clown;
            boss.moth_Tarvel = tarvel;
            boss.moth_Imperial = imperial;
        });
}

engine::Prefab DragonflyPrefab(engine::Scene& scene) {
    const BugLook look{"dragonfly", {2.6f, 2.0f}, 0.9f};
    engine::Prefab drone = FireDronePrefab(scene);
    const std::vector<engine::Sprite> flames = {
        authoring::SizedSprite(scene, "bug_dragonfly_flame_1", kFlameSize, {0.5f, 0}),
        authoring::SizedSprite(scene, "bug_dragonfly_flame_2", kFlameSize, {0.5f, 0})};
    return parts::KindPrefab<Bug_BOSS_Dragonfly>(
        "boss_Dragonfly", look, StagedSets(scene, look), kLayerBugs, false,
        [drone, flames](engine::Entity& e, Bug_BOSS_Dragonfly& boss) {
            boss.fireDrone = drone;
            boss.fireSprites = flames;
            // Empty until its first wing frame.
            boss.fireSprite =
                &parts::ChildPicture(e, "Flame", engine::Sprite{}, kFlameOffset, kLayerEffects);
        });
}

engine::Prefab QueenBeePrefab(engine::Scene& scene) {
    const BugLook look{"queenbee", {2.2f, 2.0f}, 0.85f};
    engine::Prefab drone = BeeDronePrefab(scene);
    return parts::KindPrefab<Bug_BOSS_QueenBee>(
        "boss_QueenBee", look, StagedSets(scene, look), kLayerBugs, false,
        [drone](engine::Entity&, Bug_BOSS_QueenBee& boss) {
            boss.beeDrone = drone;
            boss.droneTimer_StartValue = kQueenDroneInterval;
        });
}

engine::Prefab RhinoBeetlePrefab(engine::Scene& scene) {
    const BugLook look{"rhinobeetle", {2.2f, 2.0f}, 0.85f};
    engine::Prefab beetle = DungBeetlePrefab(scene);
    return parts::KindPrefab<Bug_BOSS_Rhino>(
        "boss_Rhino", look, StagedSets(scene, look), kLayerBugs, false,
        [beetle](engine::Entity&, Bug_BOSS_Rhino& boss) { boss.beetleDrone = beetle; });
}

engine::Prefab CicadaShellPrefab(engine::Scene& scene) {
    // An obstacle: never eaten, so no tag; the tongue bounces off it with a dull knock.
    const BugLook look{"cicadashell", {1.6f, 1.4f}, 0.6f, false};
    return parts::KindPrefab<Bug_CicadaShell>(
        "cicadaShell", look, {parts::Frames(scene, look, "", 1), {}, {}}, kLayerBugs, true,
        [](engine::Entity& e, Bug_CicadaShell& shell) {
            shell.hitSound = &parts::ContactSound(e, "bug_cicada", 0.4f);
        });
}

engine::Prefab BeeDronePrefab(engine::Scene& scene) {
    return MinionPrefab<Bug_BeeDrone>(scene, "beeDrone", {"beedrone", {0.7f, 0.7f}, 0.3f});
}

engine::Prefab DungBeetlePrefab(engine::Scene& scene) {
    return MinionPrefab<Bug_DungBeetleDrone>(scene, "beetleDrone",
                                             {"dungbeetle", {0.8f, 0.8f}, 0.35f});
}

engine::Prefab FireDronePrefab(engine::Scene& scene) {
    return MinionPrefab<Bug_FireDrone>(scene, "fireDrone", {"firedrone", {0.6f, 0.6f}, 0.26f});
}

}  // namespace snaptongue::content
