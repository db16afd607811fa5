// The cut scenes: "Transition Biome 1" to "4" between the biomes (the frog drops into the next
// biome and hops on, its boss buzzes in, the sign lands; after 5 s that biome's level select),
// and "Transition end of game" after the last level.

#include <string>
#include <vector>

#include "content/authoring.h"
#include "content/biomes.h"
#include "content/bug_prefab_parts.h"
#include "content/bug_prefabs.h"
#include "content/menu_parts.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/flow/scene_names.h"
#include "game/play/campaign_rules.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/cog_timer_left.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/transition_controller.h"
#include "game/ui/cogs.h"
#include "game/ui/lifetime_readouts.h"
#include "game/ui/object_movement.h"
#include "game/ui/timed_cue.h"
#include "game/ui/transition_shimmy.h"
#include "game/ui/twitch.h"
#include "game/ui/wing_flap.h"
#include "game/ui/world_point_pin.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// Sets up the cut scenes once: the builders create entities and attach movers, cues and readouts
// with fixed delays, and those components do the rest. Both scene builders start with
// BuildMenuScreen, because its canvas, save and level manager feed the later steps, and then share
// the helpers for the frog and the bugs. Falls are given as distances and turned into durations by
// dividing by the speed. In the biome transition the start delays are TransitionController's own
// constants, and that controller also receives the sounds and the biome to load.
constexpr engine::Vec2 kFrogSize{2.6f, 2.0f};
constexpr engine::Vec2 kBossSize{3.2f, 3.2f};
constexpr engine::Vec2 kSignSize{8.0f, 3.7f};
constexpr float kCogSize = 1.1f;

// Kinematic, so gravity adds nothing to the motion and the distances worked out below depend on
// the ObjectMovement speeds alone.
engine::RigidBody& Body(engine::Entity& e) {
    auto& body = e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    return body;
}

// The last argument is a duration, not a distance, so a caller that knows how far something must
// go passes distance / speed. The directions used here are 'D', 'L' and 'R'.
ObjectMovement& Move(engine::Entity& e, char direction, float speed, float wait, float length) {
    auto& move = e.AddComponent<ObjectMovement>();
    move.moveDirection = direction;
    move.velocityVariable = speed;
    move.waitDuration = wait;
    move.stopAfterThisDuration = length;
    return move;
}

// The scene owns the source, on an entity named after its clip; the caller gets a reference and
// the controller keeps only a pointer to it.
engine::AudioSource& Sound(engine::Scene& scene, const std::string& clip) {
    return scene.CreateEntity(clip).AddComponent<engine::AudioSource>(
        scene.engine().sound().Clip(clip));
}

// The frog, falling from above the field at `dropAt` and hopping on from `hopAt`.
void BuildHoppingFrog(engine::Scene& scene, engine::Vec2 from, float dropAt, float fall,
                      float hopAt) {
    engine::Entity& frog =
        authoring::WorldPicture(scene, "Frog", "frog", from, kFrogSize, kLayerFrog);
    Body(frog);
    // A fall of 0 adds no mover, so the frog simply starts where `from` puts it. Otherwise the
    // speed must match the divisor: a fall of 10.4 at 13 lasts 0.8 s and takes the frog from y
    // 12.5 down to 2.1.
    if (fall > 0) Move(frog, 'D', 13, dropAt, fall / 13);
    auto& hop = frog.AddComponent<TransitionShimmy>();
    hop.frog = frog.GetComponent<engine::SpriteRenderer>();
    // The hop frames are five separate fields, so this table of pointers lets one loop fill them
    // in order: index 0 gets "frog_hop_1" and index 4 "frog_hop_5".
    engine::Sprite* frames[] = {&hop.frogSprite1, &hop.frogSprite2, &hop.frogSprite3,
                                &hop.frogSprite4, &hop.frogSprite5};
    for (int i = 0; i < 5; ++i)
        *frames[i] = authoring::SizedSprite(scene, "frog_hop_" + std::to_string(i + 1), kFrogSize);
    hop.velocityVariable = 1.8f;
    hop.animationTime = 0.07f;
    auto& cue = frog.AddComponent<TimedCue>();
    // Nothing ties this delay to the landing. If the drop time, the fall or its speed changes,
    // `hopAt` must still come after dropAt + fall / 13, or the frog hops in mid-air.
    cue.waitDuration = hopAt;
    const engine::Ref<TransitionShimmy> hopper(hop);
    cue.action = authoring::Call(hopper, &TransitionShimmy::StartAnimation);
}

// A bug beating its wings, flying in by `direction` at `at`.
engine::Entity& BuildFlyingBug(engine::Scene& scene, const std::string& kind, engine::Vec2 from,
                               engine::Vec2 size, char direction, float speed, float at,
                               float length) {
    engine::Entity& bug =
        authoring::WorldPicture(scene, kind, parts::FrameName(kind, "", 1), from, size, kLayerBugs);
    Body(bug);
    Move(bug, direction, speed, at, length);
    auto& wings = bug.AddComponent<WingFlap>();
    // Both frames are made at the size of the starting picture, and the first is that same
    // picture, so the bug does not change scale when the wings begin to beat.
    wings.wingSprites = {authoring::SizedSprite(scene, parts::FrameName(kind, "", 1), size),
                         authoring::SizedSprite(scene, parts::FrameName(kind, "", 2), size)};
    return bug;
}

// Words that ride on a world object.
void Pin(engine::Scene& scene, const MenuScreen& menu, engine::Entity& on, engine::Vec2 offset,
         const std::string& name, const std::string& text, float size) {
    // The words are a canvas label rather than a child of the object, so they do not inherit its
    // motion; the pin below has to carry them along. The label's own place is therefore left at
    // zero.
    auto& label = authoring::UiLabel(scene, name, *menu.canvas, {{0, 0}, {}, {900, 140}}, text,
                                     {size, kMenuInk});
    auto& pin = label.entity().AddComponent<WorldPointPin>();
    pin.follow = &on;
    // With `follow` set this is an offset from the followed object in world units, not a fixed
    // point in the field: 0.55 puts a line just above the sign's centre.
    pin.worldPoint = offset;
    pin.cam = engine::Camera::Main(scene);
}

engine::Entity& BuildSign(engine::Scene& scene, engine::Vec2 from, float dropAt, float fall) {
    engine::Entity& sign =
        authoring::WorldPicture(scene, "Sign", "sign", from, kSignSize, kLayerEffects);
    Body(sign);
    // Speed and divisor must stay equal here too: a fall of 8 at 16 lasts 0.5 s, bringing the sign
    // from y 14.5 to 6.5.
    Move(sign, 'D', 16, dropAt, fall / 16);
    // Cogs at the sign's lower corners, turning against each other.
    const float x = kSignSize.x / 2 - 0.7f;
    for (int side : {-1, 1}) {
        // As children of the sign the cogs fall with it and need no body or mover of their own.
        engine::Entity& cog = scene.CreateEntity(side < 0 ? "CogLeft" : "CogRight", &sign);
        // Local to the sign's centre: x is 8 / 2 - 0.7 = 3.3 to either side and y is -1.85 + 0.4 =
        // -1.45, so a cog 1.1 across hangs 0.15 below the sign's lower edge.
        cog.transform().SetLocalPosition({side * x, -kSignSize.y / 2 + 0.4f});
        auto& picture = cog.AddComponent<engine::SpriteRenderer>(
            authoring::SizedSprite(scene, "cog", {kCogSize, kCogSize}));
        picture.sortingLayer = kLayerLightSource;
        if (side < 0) {
            cog.AddComponent<TopCog>();
        } else {
            cog.AddComponent<BottomCog>();
        }
    }
    return sign;
}

}  // namespace

void BuildBiomeTransition(engine::Scene& scene, int finishedBiome) {
    // Biomes count from 1 and the name table from 0: after biome 1, `next` is 2 and the sign shows
    // kBiomeNames[1]. The last biome must not be passed, since the backdrop, boss and name are all
    // looked up for the one after it.
    const int next = finishedBiome + 1;
    const MenuScreen menu = BuildMenuScreen(scene, next, BackgroundController::EDayNightMode::day);

    BuildHoppingFrog(scene, {3.5f, 12.5f}, TransitionController::kFrogDropAt, 10.4f, 1.9f);
    const std::string boss(PictureKind(BossOfBiome(next).value()));
    // At speed 9 for 0.75 s the boss covers 6.75 units, from x 22 to 15.25, and stops there.
    auto& bug = BuildFlyingBug(scene, boss, {22, 7.2f}, kBossSize, 'L', 9,
                               TransitionController::kBossBugAt, 0.75f);
    auto& menace = bug.AddComponent<TwitchSprite>();
    menace.sizeFactor = 6;
    menace.timeFactor = 10;
    engine::Entity& sign = BuildSign(scene, {9, 14.5f}, TransitionController::kSignAt, 8);
    Pin(scene, menu, sign, {0, 0.55f}, "SignNextStop", "Next stop", 46);
    Pin(scene, menu, sign, {0, -0.45f}, "SignBiome", std::string(kBiomeNames[next - 1]), 84);

    auto& controller =
        scene.CreateEntity("TransitionController").AddComponent<TransitionController>();
    controller.levelManager = menu.levels;
    controller.startSound = &Sound(scene, "transition_start");
    controller.frogDropSound = &Sound(scene, "frog_drop");
    controller.bossBugSound = &Sound(scene, "boss_bug");
    controller.signSound = &Sound(scene, "sign_drop");
    controller.nextLevelToLoad = next;
}

void BuildEndOfGame(engine::Scene& scene) {
    const MenuScreen menu = BuildMenuScreen(scene, 5, BackgroundController::EDayNightMode::sunset);
    engine::Entity& canvas = *menu.canvas;
    // Zero fall: this frog is already on the ground when the scene opens and only waits 0.8 s to
    // hop.
    BuildHoppingFrog(scene, {1.5f, 1.1f}, 0, 0, 0.8f);
    // These two bugs cross the screen instead of stopping on it: 30 s at 2.2 is 66 units to the
    // right, and at 1.6 it is 48 to the left.
    BuildFlyingBug(scene, "regular", {-2, 8}, {1.2f, 1.2f}, 'R', 2.2f, 0.5f, 30);
    BuildFlyingBug(scene, "gold", {20, 6.5f}, {1.2f, 1.2f}, 'L', 1.6f, 2.0f, 30);

    engine::Entity& panel = authoring::UiPicture(scene, "EndPanel", canvas,
                                                 {{0.5f, 0.5f}, {0, 60}, {1100, 760}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "EndTitle", panel, {{0.5f, 0.5f}, {0, 290}, {1000, 110}},
                       "You ate them all!", {84, kMenuInk});
    authoring::UiLabel(scene, "EndText", panel, {{0.5f, 0.5f}, {0, 195}, {1000, 70}},
                       "Every bug of every biome is in your belly.", {40, kMenuInk});
    auto& cup = authoring::UiPicture(scene, "EndTrophy", panel,
                                     {{0.5f, 0.5f}, {-300, -40}, {300, 330}}, "trophy_cup");
    auto& shine = cup.entity().AddComponent<Twitch>();
    shine.sizeFactor = 4;
    shine.timeFactor = 30;

    authoring::UiPicture(scene, "EndStarIcon", panel, {{0.5f, 0.5f}, {20, 30}, {110, 110}},
                         "star_full");
    auto& stars = panel.AddComponent<PanelDisplayer_Star>();
    stars.accessSaveData = menu.save;
    // The label starts empty because the displayer supplies the count from the save; the kill
    // count below works the same way.
    stars.starCountText = &authoring::UiLabel(
        scene, "EndStars", panel, {{0.5f, 0.5f}, {250, 30}, {320, 110}}, "", {80, kMenuInk});
    authoring::UiPicture(scene, "EndBugIcon", panel, {{0.5f, 0.5f}, {20, -110}, {110, 110}},
                         "icon_bug");
    auto& kills = panel.AddComponent<PanelDisplayer_Kill>();
    kills.accessSaveData = menu.save;
    kills.killCountText = &authoring::UiLabel(
        scene, "EndKills", panel, {{0.5f, 0.5f}, {250, -110}, {320, 110}}, "", {80, kMenuInk});
    BuildGoToButton(scene, menu, {{0.5f, 0.5f}, {0, -420}, {320, 130}}, "Menu", scene::kStart);

    // Left alone, the screen goes back to the title after a while.
    auto& cog =
        authoring::UiPicture(scene, "EndCog", canvas, {{1, 0}, {-110, 110}, {150, 150}}, "cog");
    cog.entity().AddComponent<CogTimerLeft>().cogTimer = 45;
}

}  // namespace snaptongue::content
