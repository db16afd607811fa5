// The campaign scene "Level_Campaign": one scene for every campaign level. The frog sits at the
// bottom of the 18 x 10 field; the bugs of the saved current level fly in from the edges.

#include <string>

#include "content/authoring.h"
#include "content/bug_prefabs.h"
#include "content/popups.h"
#include "content/scene_table.h"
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
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/platform/analytics.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/progress/access_save_data.h"
#include "game/progress/achievement_updater.h"
#include "game/progress/leader_board_manager.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/background_controller.h"
#include "game/ui/camera_controller.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/popup_load_image.h"
#include "game/ui/star_score_displayer.h"
#include "game/ui/world_point_pin.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// The field's layout, in world units.
constexpr engine::Vec2 kFieldCentre{9, 5};
constexpr engine::Vec2 kFrogAt{9, 1.0f};
constexpr engine::Vec2 kFrogSize{2.6f, 2.0f};
constexpr engine::Vec2 kMouth{9, 0.8f};
constexpr float kTongueLength = 6;  // reach of a throw: 1.4 times this
constexpr float kTongueWidth = 0.4f;
// The aiming box: press inside it, above the frog.
constexpr engine::Vec2 kAimBoxLowLeft{1.0f, 1.6f};
constexpr float kAimBoxRight = 17.0f;
constexpr float kAimBoxTop = 5.2f;
constexpr engine::Vec2 kCloudsStart{10, 7.4f};
constexpr float kCloudMass = 1.4f;  // the start's one push then drifts them at 0.3 units/s

constexpr engine::Color kHudText = engine::Color::White();

// What the play controller and the panels share, gathered as the scene is built.
struct Services {
    AccessSaveData* save = nullptr;
    LevelManager* levels = nullptr;
    AudioSoundFX* sounds = nullptr;
    CameraController* camera = nullptr;
    engine::Camera* view = nullptr;
    BugStats* stats = nullptr;
    LeaderBoardManager* leaderboards = nullptr;
};

Services BuildServices(engine::Scene& scene) {
    Services s;
    s.save = &scene.CreateEntity("AccessSaveData").AddComponent<AccessSaveData>();
    s.levels = &scene.CreateEntity("LevelManager").AddComponent<LevelManager>();
    BuildMusicPlayer(scene);
    scene.CreateEntity("Analytics").AddComponent<Analytics>();
    s.leaderboards = &scene.CreateEntity("LeaderBoardManager").AddComponent<LeaderBoardManager>();
    engine::Entity& camera = scene.CreateEntity("Main Camera");
    camera.transform().SetPosition(kFieldCentre);
    s.view = &camera.AddComponent<engine::Camera>();
    s.view->backgroundColor = {0.12f, 0.2f, 0.12f, 1};
    s.camera = &camera.AddComponent<CameraController>();
    s.stats = &scene.CreateEntity("BugStats").AddComponent<BugStats>();
    s.sounds = &BuildSoundEffects(scene);
    return s;
}

BackgroundController& BuildScenery(engine::Scene& scene) {
    engine::Entity& background = scene.CreateEntity("Background");
    auto& picture = background.AddComponent<engine::SpriteRenderer>();
    picture.sortingLayer = kLayerBackground;
    engine::Entity& clouds = scene.CreateEntity("Clouds");
    clouds.transform().SetPosition(kCloudsStart);
    clouds.AddComponent<engine::SpriteRenderer>().sortingLayer = kLayerClouds;
    auto& body = clouds.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetMass(kCloudMass);
    auto& controller =
        scene.CreateEntity("BackgroundController").AddComponent<BackgroundController>();
    controller.backgroundImage = &picture;
    controller.clouds_rB2D = &body;
    return controller;
}

// The night overlay the lighting bug switches; clear until then.
engine::SpriteRenderer& BuildDarkness(engine::Scene& scene) {
    engine::Entity& e = authoring::WorldPicture(scene, "NightDarkness", "darkness", {0, 0},
                                                engine::Camera::kFieldSize, kLayerDarkness, {0, 0});
    auto& renderer = *e.GetComponent<engine::SpriteRenderer>();
    renderer.color = engine::Color::Clear();
    return renderer;
}

engine::RectTransform& Marker(engine::Scene& scene, const std::string& name,
                              engine::Vec2 worldPoint) {
    auto& rect = scene.CreateEntity(name).AddComponent<engine::RectTransform>();
    rect.anchoredPosition = worldPoint;
    return rect;
}

Tongue& BuildFrog(engine::Scene& scene, const Services& s, PowerUpController& powerUps) {
    authoring::WorldPicture(scene, "Frog", "frog", kFrogAt, kFrogSize, kLayerFrog);
    const engine::Vec2 boxSize{kAimBoxRight - kAimBoxLowLeft.x, kAimBoxTop - kAimBoxLowLeft.y};
    authoring::WorldPicture(scene, "AimBox", "aim_box", kAimBoxLowLeft, boxSize, kLayerClouds,
                            {0, 0});

    engine::Entity& e = authoring::WorldPicture(
        scene, "Tongue", "tongue", kMouth, {kTongueWidth, kTongueLength}, kLayerTongue, {0.5f, 0});
    e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    const float half = kTongueWidth / 2;
    e.AddComponent<engine::PolygonCollider>(std::vector<engine::Vec2>{
        {-half, 0}, {half, 0}, {half, kTongueLength}, {-half, kTongueLength}});
    auto& tongue = e.AddComponent<Tongue>();
    tongue.accessSaveData = s.save;
    tongue.powerUpController = &powerUps;
    tongue.cam = s.view;
    tongue.audioSoundFX = s.sounds;
    tongue.tonguePullHeightLimit =
        &Marker(scene, "TonguePullHeightLimit", {kFieldCentre.x, kAimBoxTop});
    tongue.tonguePullLeftLimit = &Marker(scene, "TonguePullLeftLimit", kAimBoxLowLeft);
    tongue.tonguePullRightLimit =
        &Marker(scene, "TonguePullRightLimit", {kAimBoxRight, kAimBoxLowLeft.y});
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

// A corner read-out: an icon and a number on a small card.
engine::UIText& CornerReadout(engine::Scene& scene, const std::string& name, engine::Entity& canvas,
                              engine::Vec2 anchor, float side, const std::string& icon) {
    engine::Entity& card = authoring::UiPicture(scene, name + "Card", canvas,
                                                {anchor, {side * 190, -85}, {320, 130}}, "panel")
                               .entity();
    authoring::UiPicture(scene, name + "Icon", card, {{0.5f, 0.5f}, {-85, 0}, {96, 96}}, icon);
    return authoring::UiLabel(scene, name, card, {{0.5f, 0.5f}, {55, 0}, {170, 110}}, "",
                              {72, {0.30f, 0.19f, 0.09f, 1}});
}

struct Hud {
    engine::UIText* left = nullptr;
    engine::UIText* right = nullptr;
    engine::UIText* level = nullptr;
    engine::UIImage* arrow = nullptr;
    engine::UIImage* bubble = nullptr;
    engine::UIImage* crosshairs = nullptr;
    PowerUpController* powerUps = nullptr;
};

Hud BuildHud(engine::Scene& scene, engine::Camera& view) {
    Hud hud;
    engine::Entity& canvas = authoring::MakeCanvas(scene, "HUD", kCanvasHud);
    hud.left = &CornerReadout(scene, "LeftCornerText", canvas, {0, 1}, 1, "icon_tongue");
    hud.right = &CornerReadout(scene, "RightCornerText", canvas, {1, 1}, -1, "icon_bug");
    engine::Entity& levelCard =
        authoring::UiPicture(scene, "LevelCard", canvas, {{0.5f, 1}, {0, -80}, {260, 140}}, "panel")
            .entity();
    authoring::UiLabel(scene, "LevelLabel", levelCard, {{0.5f, 0.5f}, {0, 30}, {240, 50}}, "Level",
                       {36, {0.30f, 0.19f, 0.09f, 1}});
    hud.level = &authoring::UiLabel(scene, "CurrentLevelText", levelCard,
                                    {{0.5f, 0.5f}, {0, -18}, {240, 80}}, "",
                                    {64, {0.30f, 0.19f, 0.09f, 1}});

    const engine::Vec2 boxCentre{kFieldCentre.x, (kAimBoxLowLeft.y + kAimBoxTop) / 2};
    hud.crosshairs = &PinnedPicture(scene, "Crosshairs", canvas, {{0, 0}, {}, {110, 110}},
                                    "crosshairs", boxCentre, view);
    hud.crosshairs->color.a = 0.6f;
    hud.bubble = &PinnedPicture(scene, "AngleArrowBottomBubble", canvas, {{0, 0}, {}, {120, 120}},
                                "arrow_bubble", kMouth, view);
    hud.arrow = &PinnedPicture(scene, "AngleArrow", canvas, {{0, 0}, {}, {80, 300}, {0.5f, 0}},
                               "angle_arrow", kMouth, view);

    auto& powerUps = scene.CreateEntity("PowerUpController").AddComponent<PowerUpController>();
    const char* images[] = {"powerup_hangry", "powerup_swollen", "powerup_freeze"};
    engine::Ref<engine::UIImage>* slots[] = {&powerUps.effectHangry, &powerUps.effectSwollen,
                                             &powerUps.effectFreeze};
    for (int i = 0; i < 3; ++i)
        *slots[i] =
            &authoring::UiPicture(scene, std::string("Effect ") + images[i], canvas,
                                  {{0.5f, 1}, {-150.0f + 150 * i, -230}, {120, 120}}, images[i]);
    hud.powerUps = &powerUps;
    return hud;
}

void BuildKillEffects(engine::Scene& scene) {
    scene.CreateEntity("SmokeEffect").AddComponent<KillEffect>().effect = SmokePrefab(scene);
}

}  // namespace

void BuildLevelCampaign(engine::Scene& scene) {
    const Services s = BuildServices(scene);
    BackgroundController& scenery = BuildScenery(scene);
    engine::SpriteRenderer& darkness = BuildDarkness(scene);
    const Hud hud = BuildHud(scene, *s.view);
    Tongue& tongue = BuildFrog(scene, s, *hud.powerUps);
    BuildKillEffects(scene);

    auto& popup = BuildNotificationPopup(scene);
    s.levels->popup_LoadImage = &BuildLoadingPopup(scene);
    s.save->notificationPopup = &popup;
    s.save->levelManager = s.levels;
    s.leaderboards->notificationPopup = &popup;
    s.leaderboards->levelManager = s.levels;
    auto& gate = scene.CreateEntity("LevelLifeController").AddComponent<LevelLifeController>();
    gate.accessSaveData = s.save;
    gate.levelManager = s.levels;
    gate.notificationPopup = &popup;
    const LevelCompletePanel complete = BuildLevelCompletePanel(scene, s.save, &gate, s.levels);
    Popup_Beastiary& bestiary = BuildBestiary(scene);

    auto& game = scene.CreateEntity("GameManager").AddComponent<GameManager_Campaign>();
    game.accessSaveData = s.save;
    game.tongue = &tongue;
    game.bugStats = s.stats;
    game.backgroundController = &scenery;
    game.leaderBoardManager = s.leaderboards;
    game.popupBeastiary = &bestiary;
    game.achievementUpdater = &BuildAchievementPanel(scene, s.save, s.levels, s.sounds);
    game.audioSoundFX = s.sounds;
    game.notificationPopUp = &popup;
    game.bug_Regular = RegularBugPrefab(scene);
    game.bug_Hangry = HangryBugPrefab(scene);
    game.bug_Mosquito = MosquitoPrefab(scene);
    game.bug_Lighting = LightingBugPrefab(scene, &darkness);
    game.leftCornerText = hud.left;
    game.rightCornerText = hud.right;
    game.currentLevelText = hud.level;
    game.levelCompleteCanvas = &complete.panel;
    game.angleArrow = hud.arrow;
    game.angleArrowBottomBubble = hud.bubble;
    game.crosshairs = hud.crosshairs;
    game.bossFightPopup = &BuildBossBanner(scene, s.camera, s.sounds);
    game.starScoreDisplayer = &complete.stars;
    game.beastiaryPopupSlider = bestiary.canvasSlider;
}

}  // namespace snaptongue::content
