/*
 * Assembles what a level scene holds around its play controller and hands it back as pointers in a
 * PlayField. BuildPlayField runs the builders in dependency order: services first, because later
 * ones take the save, camera and sounds; then scenery, HUD and frog; then the gate, rewards and
 * overlays. AuthorGameManager is a separate, later step that copies those pointers into a
 * GameManager and has its bug templates made. The code here only creates entities and sets their
 * fields; what happens during play is left to the components.
 */
#include "content/play_field.h"

#include <string>
#include <vector>

#include "content/aiming_aid.h"
#include "content/authoring.h"
#include "content/bug_prefabs.h"
#include "content/bug_templates.h"
#include "content/desktop_ui.h"
#include "content/gate.h"
#include "content/kill_effects.h"
#include "content/popups.h"
#include "content/rewards.h"
#include "content/scenery.h"
#include "content/sound_effects.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/kill_effect.h"
#include "game/frog/aimer_animation.h"
#include "game/frog/camera_controller.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/aim_arrow_makes_way.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/services/analytics.h"
#include "game/services/game_service.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/background_controller.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/popup_load_image.h"
#include "game/ui/world_point_pin.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// The field's layout, in world units.
constexpr engine::Vec2 kFieldCentre{9, 5};
// Shares its x of 9 with kFieldCentre and the default mouth, and the default aiming box runs from
// 1 to 17 round the same line, so moving the frog alone would part it from its tongue.
constexpr engine::Vec2 kFrogAt{9, 1.0f};
constexpr engine::Vec2 kFrogSize{2.6f, 2.0f};

// Must run before the other builders: the fields of `f` are null until set here, and
// BuildPlayField dereferences the view, the save and the level manager later on.
void BuildServices(engine::Scene& scene, PlayField& f) {
    f.save = &scene.CreateEntity("AccessSaveData").AddComponent<AccessSaveData>();
    f.levels = &scene.CreateEntity("LevelManager").AddComponent<LevelManager>();
    BuildMusicPlayer(scene);
    scene.CreateEntity("Analytics").AddComponent<Analytics>();
    f.leaderboards = &scene.CreateEntity("LeaderBoardManager").AddComponent<LeaderBoardManager>();
    f.view = &BuildFieldCamera(scene);
    // The controller sits on the camera's own entity, so `view` and `camera` are two components of
    // one entity.
    f.camera = &f.view->entity().AddComponent<CameraController>();
    f.stats = &scene.CreateEntity("BugStats").AddComponent<BugStats>();
    f.sounds = &BuildSoundEffects(scene);
}

// The night overlay the lighting bug switches; clear until then.
engine::SpriteRenderer& BuildDarkness(engine::Scene& scene) {
    // Placed at the origin with its pivot at the low-left corner, so a picture of kFieldSize
    // covers the field from (0, 0) to its top right.
    engine::Entity& e = authoring::WorldPicture(scene, "NightDarkness", "darkness", {0, 0},
                                                engine::Camera::kFieldSize, kLayerDarkness, {0, 0});
    auto& renderer = *e.GetComponent<engine::SpriteRenderer>();
    // Hidden by colour, with the entity left active, so the renderer is there for
    // AuthorGameManager to pass to the bug templates.
    renderer.color = engine::Color::Clear();
    return renderer;
}

// A bare RectTransform outside any canvas. It draws nothing, and its anchoredPosition holds a
// world point, so whoever reads it gets world units and not canvas units.
engine::RectTransform& Marker(engine::Scene& scene, const std::string& name,
                              engine::Vec2 worldPoint) {
    auto& rect = scene.CreateEntity(name).AddComponent<engine::RectTransform>();
    rect.anchoredPosition = worldPoint;
    return rect;
}

// Adds to BuildTongue's result what that leaves unset, the power-ups and the sounds. The HUD has
// to exist already, since the power-up controller is made with it.
Tongue& BuildFrog(engine::Scene& scene, const PlayField& s, PowerUpController& powerUps,
                  const FieldSetup& setup) {
    authoring::WorldPicture(scene, "Frog", "frog", kFrogAt, kFrogSize, kLayerFrog);
    const engine::Vec2 boxLowLeft = setup.aimBoxLowLeft;
    // The setup gives a corner and two edges, so the size is their difference: 17 - 1 = 16 wide
    // and 5.2 - 1.6 = 3.6 high by default. BuildTongue takes its pull limits from the same values,
    // which keeps the drawn box and the limits together.
    const engine::Vec2 boxSize{setup.aimBoxRight - boxLowLeft.x, setup.aimBoxTop - boxLowLeft.y};
    authoring::WorldPicture(scene, "AimBox", "aim_box", boxLowLeft, boxSize, kLayerClouds, {0, 0});
    Tongue& tongue = BuildTongue(scene, setup, *s.save, *s.view);
    tongue.powerUpController = &powerUps;
    tongue.audioSoundFX = s.sounds;
    return tongue;
}

// A UI element held over a world point.
engine::UIImage& PinnedPicture(engine::Scene& scene, const std::string& name,
                               engine::Entity& canvas, const Place& place, const std::string& image,
                               engine::Vec2 worldPoint, engine::Camera& view) {
    auto& picture = authoring::UiPicture(scene, name, canvas, place, image);
    auto& pin = picture.entity().AddComponent<WorldPointPin>();
    pin.worldPoint = worldPoint;
    pin.cam = &view;
    return picture;
}

// A corner read-out: an icon or a word, and a number, on a small card. The cards hang from the
// top edge, so that nothing flying behind them (a dragonfly's flame) pokes out above them.
engine::UIText& CornerReadout(engine::Scene& scene, const std::string& name, engine::Entity& canvas,
                              engine::Vec2 anchor, float side, const CornerTag& tag) {
    // `side` is 1 at the left corner and -1 at the right, so the centre always moves inward. At
    // 200 from the edge a card 340 wide leaves a margin of 200 - 170 = 30, and 65 down is half its
    // height, so its top touches the screen's top.
    engine::Entity& card = authoring::UiPicture(scene, name + "Card", canvas,
                                                {anchor, {side * 200, -65}, {340, 130}}, "panel")
                               .entity();
    const Place tagPlace{{0.5f, 0.5f}, {-85, 0}, {96, 96}};
    // The icon wins when a tag has both; the word shows only when the icon name is empty, as
    // CornerTag::Word leaves it.
    if (tag.icon.empty()) {
        authoring::UiLabel(scene, name + "Word", card, {tagPlace.anchor, {-82, 0}, {150, 96}},
                           tag.word, {33, kMenuInk});
    } else {
        authoring::UiPicture(scene, name + "Icon", card, tagPlace, tag.icon);
    }
    return authoring::UiLabel(scene, name, card, {{0.5f, 0.5f}, {65, 0}, {170, 110}}, "",
                              {72, kMenuInk});
}

// `level` stays null when the layout leaves the number out, and AuthorGameManager passes that null
// on to the game.
Hud BuildHud(engine::Scene& scene, engine::Camera& view, const HudLayout& layout,
             const FieldSetup& setup) {
    Hud hud;
    engine::Entity& canvas = authoring::MakeCanvas(scene, "HUD", kCanvasHud);
    hud.canvas = &canvas;
    hud.left = &CornerReadout(scene, "LeftCornerText", canvas, {0, 1}, 1, layout.left);
    hud.right = &CornerReadout(scene, "RightCornerText", canvas, {1, 1}, -1, layout.right);
    if (layout.levelNumber) {
        engine::Entity& levelCard = authoring::UiPicture(scene, "LevelCard", canvas,
                                                         {{0.5f, 1}, {0, -70}, {260, 140}}, "panel")
                                        .entity();
        authoring::UiLabel(scene, "LevelLabel", levelCard, {{0.5f, 0.5f}, {0, 30}, {240, 50}},
                           "Level", {36, kMenuInk});
        hud.level = &authoring::UiLabel(scene, "CurrentLevelText", levelCard,
                                        {{0.5f, 0.5f}, {0, -18}, {240, 80}}, "", {64, kMenuInk});
    }

    // Only the height follows the aiming box, (1.6 + 5.2) / 2 = 3.4 by default; the x is the
    // field's centre even if a setup moves the box's sides.
    const engine::Vec2 boxCentre{kFieldCentre.x, (setup.aimBoxLowLeft.y + setup.aimBoxTop) / 2};
    hud.crosshairs = &PinnedPicture(scene, "Crosshairs", canvas, {{0, 0}, {}, {110, 110}},
                                    "crosshairs", boxCentre, view);
    hud.crosshairs->color.a = 0.6f;
    hud.bubble = &PinnedPicture(scene, "AngleArrowBottomBubble", canvas, {{0, 0}, {}, {120, 120}},
                                "arrow_bubble", setup.tongueBase, view);
    // The pivot is the arrow's bottom middle, so it stands on the tongue's base and turns about
    // that point, where the bubble is centred.
    hud.arrow = &PinnedPicture(scene, "AngleArrow", canvas, {{0, 0}, {}, {80, 300}, {0.5f, 0}},
                               "angle_arrow", setup.tongueBase, view);

    auto& powerUps = scene.CreateEntity("PowerUpController").AddComponent<PowerUpController>();
    // The two arrays run in parallel: images[i] ends up in slots[i]. A change to one needs the
    // same change in the other and in the loop's count.
    const char* images[] = {"mode_hangry", "mode_swollen", "mode_freeze"};
    engine::Ref<engine::UIImage>* slots[] = {&powerUps.effectHangry, &powerUps.effectSwollen,
                                             &powerUps.effectFreeze};
    // Centres lie at x = -150, 0 and 150, so icons 120 wide have gaps of 30.
    for (int i = 0; i < 3; ++i)
        *slots[i] =
            &authoring::UiPicture(scene, std::string("Effect ") + images[i], canvas,
                                  {{0.5f, 1}, {-150.0f + 150 * i, -230}, {120, 120}}, images[i]);
    hud.powerUps = &powerUps;
    return hud;
}

void BuildKillEffects(engine::Scene& scene) {
    scene.CreateEntity("SmokeEffect").AddComponent<KillEffect>().effect = SmokePrefab(scene);
    BuildBodyPartEffects(scene);
}

}  // namespace

Tongue& BuildTongue(engine::Scene& scene, const FieldSetup& setup, AccessSaveData& save,
                    engine::Camera& view) {
    const float length = setup.tongueLength;
    // The pivot at the bottom middle puts the entity's origin at the mouth, so stretching or
    // turning the tongue leaves its base in place.
    engine::Entity& e =
        authoring::WorldPicture(scene, "Tongue", "tongue", setup.tongueBase,
                                {setup.tongueWidth, length}, kLayerTongue, {0.5f, 0});
    e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    const float half = setup.tongueWidth / 2;
    // The outline is in the entity's own space and must agree with the pivot above: x runs from
    // -half to half, which is -0.2 to 0.2 by default, and y from 0 at the mouth up to the length.
    e.AddComponent<engine::PolygonCollider>(
        std::vector<engine::Vec2>{{-half, 0}, {half, 0}, {half, length}, {-half, length}});
    auto& tongue = e.AddComponent<Tongue>();
    tongue.accessSaveData = &save;
    tongue.cam = &view;
    tongue.shootDurationStart = setup.shootDuration;
    tongue.waitTime = setup.waitTime;
    tongue.recoilDurationStart = setup.recoilDuration;
    // Three markers describe the box: this one carries the top in its y, its x being just the
    // field's centre, and the other two stand at the low corners.
    tongue.tonguePullHeightLimit =
        &Marker(scene, "TonguePullHeightLimit", {kFieldCentre.x, setup.aimBoxTop});
    tongue.tonguePullLeftLimit = &Marker(scene, "TonguePullLeftLimit", setup.aimBoxLowLeft);
    tongue.tonguePullRightLimit =
        &Marker(scene, "TonguePullRightLimit", {setup.aimBoxRight, setup.aimBoxLowLeft.y});
    return tongue;
}

// The returned struct owns nothing: its pointers lead to components that live in the scene and
// must not be used once the scene is gone.
PlayField BuildPlayField(engine::Scene& scene, const HudLayout& layout, const FieldSetup& setup) {
    PlayField f;
    BuildServices(scene, f);
    f.scenery = &BuildScenery(scene);
    f.darkness = &BuildDarkness(scene);
    // Comes before the frog, which needs the HUD's power-up controller; the arrow's and the
    // crosshairs' helpers below then need both the HUD and the tongue.
    f.hud = BuildHud(scene, *f.view, layout, setup);
    f.tongue = &BuildFrog(scene, f, *f.hud.powerUps, setup);
    auto& makeWay = scene.CreateEntity("AimArrowMakesWay").AddComponent<AimArrowMakesWay>();
    makeWay.tongue = f.tongue;
    makeWay.arrow = f.hud.arrow;
    makeWay.bubble = f.hud.bubble;
    f.aimer = &BuildAimingAid(scene, *f.hud.crosshairs, *f.tongue);
    BuildZoomIn(scene, *f.hud.crosshairs);
    if (setup.killEffects) BuildKillEffects(scene);

    // The gate supplies the notification popup that the reward offers and the leaderboards take,
    // so it has to be built before them.
    const Gate gate = BuildGate(scene, *f.save, *f.levels);
    f.popup = gate.popup;
    f.gate = gate.controller;
    const RewardOffers offers = BuildRewardOffers(scene, *f.save, *f.popup, f.sounds);
    // Finished only here because the sign-in setting comes with the offers, long after the
    // leaderboard manager itself was made.
    f.leaderboards->gameService =
        LeaderBoardManager::LocalService(scene.engine(), offers.settings.signIn);
    f.leaderboards->notificationPopup = f.popup;
    f.leaderboards->levelManager = f.levels;
    if (setup.bestiary) f.bestiary = &BuildBestiary(scene);
    f.achievements = &BuildAchievementPanel(scene, f.save, f.levels, f.sounds);
    f.bossBanner = &BuildBossBanner(scene, f.camera, f.sounds);
    BuildQuitDialog(scene, f.levels);
    // Takes the whole of `f`, so it stays last: a field set after this call would still be null
    // for it.
    BuildPauseAndKeys(scene, f);
    return f;
}

// Needs a field filled by BuildPlayField: `aimer` is dereferenced here, while the other pointers
// are copied as they are, null ones included, such as the bestiary when the setup leaves it out.
void AuthorGameManager(GameManager& game, engine::Scene& scene, const PlayField& field) {
    game.accessSaveData = field.save;
    game.tongue = field.tongue;
    game.bugStats = field.stats;
    game.backgroundController = field.scenery;
    game.leaderBoardManager = field.leaderboards;
    game.popupBeastiary = field.bestiary;
    game.achievementUpdater = field.achievements;
    game.audioSoundFX = field.sounds;
    game.notificationPopUp = field.popup;
    game.powerUpController = field.hud.powerUps;
    game.cameraController = field.camera;
    AuthorBugTemplates(game, scene, field.darkness);
    game.leftCornerText = field.hud.left;
    game.rightCornerText = field.hud.right;
    game.currentLevelText = field.hud.level;
    game.angleArrow = field.hud.arrow;
    game.angleArrowBottomBubble = field.hud.bubble;
    game.crosshairs = field.hud.crosshairs;
    game.tapHereImage = field.aimer->tapHereImage;
    game.bossFightPopup = field.bossBanner;
}

}  // namespace snaptongue::content
