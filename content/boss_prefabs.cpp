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
using parts::TemplateSource;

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

engine::Prefab Minion(BugKind kind, const TemplateSource& s) {
    return BugTemplate(kind, s.scene, s.darkness);
}

}  // namespace

engine::Prefab CicadaTemplate(const TemplateSource& s, const BugLook& look) {
    engine::Prefab shell = Minion(BugKind::CicadaShell, s);
    return parts::KindPrefab<Bug_BOSS_Cicada>(
        look, {parts::Frames(s.scene, look), parts::Frames(s.scene, look, "molted"), {}},
        kLayerBugs, false, [shell](engine::Entity&, Bug_BOSS_Cicada& boss) {
            boss.cicadaShell = shell;
            boss.shellTimer_StartValue = kCicadaMoltWindow;
        });
}

engine::Prefab DeathsHeadMothTemplate(const TemplateSource& s, const BugLook& look) {
    engine::Prefab clown = Minion(BugKind::ClownMoth, s);
    engine::Prefab tarvel = Minion(BugKind::TarvelMoth, s);
    engine::Prefab imperial = Minion(BugKind::ImperialMoth, s);
    return parts::KindPrefab<Bug_BOSS_DH>(
        look, StagedSets(s.scene, look), kLayerBugs, false,
        [clown, tarvel, imperial](engine::Entity&, Bug_BOSS_DH& boss) {
            boss.moth_Clown = clown;
            boss.moth_Tarvel = tarvel;
            boss.moth_Imperial = imperial;
        });
}

engine::Prefab DragonflyTemplate(const TemplateSource& s, const BugLook& look) {
    engine::Prefab drone = Minion(BugKind::FireDrone, s);
    const std::vector<engine::Sprite> flames = {
        authoring::SizedSprite(s.scene, "bug_dragonfly_flame_1", kFlameSize, {0.5f, 0}),
        authoring::SizedSprite(s.scene, "bug_dragonfly_flame_2", kFlameSize, {0.5f, 0})};
    return parts::KindPrefab<Bug_BOSS_Dragonfly>(
        look, StagedSets(s.scene, look), kLayerBugs, false,
        [drone, flames](engine::Entity& e, Bug_BOSS_Dragonfly& boss) {
            boss.fireDrone = drone;
            boss.fireSprites = flames;
            // Empty until its first wing frame.
            boss.fireSprite =
                &parts::ChildPicture(e, "Flame", engine::Sprite{}, kFlameOffset, kLayerEffects);
        });
}

engine::Prefab QueenBeeTemplate(const TemplateSource& s, const BugLook& look) {
    engine::Prefab drone = Minion(BugKind::BeeDrone, s);
    return parts::KindPrefab<Bug_BOSS_QueenBee>(look, StagedSets(s.scene, look), kLayerBugs, false,
                                                [drone](engine::Entity&, Bug_BOSS_QueenBee& boss) {
                                                    boss.beeDrone = drone;
                                                    boss.droneTimer_StartValue =
                                                        kQueenDroneInterval;
                                                });
}

engine::Prefab RhinoBeetleTemplate(const TemplateSource& s, const BugLook& look) {
    engine::Prefab beetle = Minion(BugKind::DungBeetle, s);
    return parts::KindPrefab<Bug_BOSS_Rhino>(
        look, StagedSets(s.scene, look), kLayerBugs, false,
        [beetle](engine::Entity&, Bug_BOSS_Rhino& boss) { boss.beetleDrone = beetle; });
}

engine::Prefab CicadaShellTemplate(const TemplateSource& s, const BugLook& look) {
    // Never eaten, so no tag; the tongue bounces off it with a dull knock.
    return parts::KindPrefab<Bug_CicadaShell>(
        look, {parts::Frames(s.scene, look, "", 1), {}, {}}, kLayerBugs, true,
        [](engine::Entity& e, Bug_CicadaShell& shell) {
            shell.hitSound = &parts::ContactSound(e, "bug_cicada", 0.4f);
        });
}

}  // namespace snaptongue::content
