#pragma once
// A small play scene for the gameplay tests, built the way a level scene is: the save service
// first, then the camera, the HUD, the sound-effect player, the popups, the tongue with its
// limit markers, the power-ups, the counters, the kill effects and a play controller with
// bug templates. Sounds and backgrounds come from a temporary asset folder of empty clips and
// tiny pictures, so the tests can read which ones were played or loaded.
//
//   struct MyTest : playtest::PlaySceneTest {};
//   TEST_F(MyTest, ...) {
//       auto& campaign = StartScene<snaptongue::GameManager_Campaign>(LevelRecord(1));
//       game->StepSeconds(1);
//   }

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/kill_effect.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/platform/analytics.h"
#include "game/platform/save_data.h"
#include "game/platform/save_file_system.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/progress/leader_board_manager.h"
#include "game/progress/save_store.h"
#include "game/ui/background_controller.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/star_score_displayer.h"
#include "tests/support/headless_game.h"

namespace playtest {

inline constexpr const char* kSceneName = "Play Test";

// The scene's tuning: the tongue and whether the optional parts are there.
struct SceneSetup {
    float shootDurationStart = 0.3f;
    float recoilDurationStart = 0.3f;
    float waitTime = 0.1f;
    // The tongue's base and its authored length (length factor 1), in world units.
    engine::Vec2 tongueBase{9, 0.5f};
    float tongueLength = 6.5f;
    float tongueHalfWidth = 0.2f;
    // The limit markers, as world points: the height line, the aiming box's left/bottom corner
    // and its right edge.
    engine::Vec2 heightLimit{9, 2.5f};
    engine::Vec2 leftLimit{6, 0.25f};
    engine::Vec2 rightLimit{12, 0.25f};
    bool withBestiary = true;
    bool withKillEffects = true;
};

// What the scene holds, for the tests to look at and to change.
struct Parts {
    snaptongue::AccessSaveData* save = nullptr;
    snaptongue::Tongue* tongue = nullptr;
    snaptongue::PowerUpController* powerUps = nullptr;
    snaptongue::BugStats* stats = nullptr;
    snaptongue::Analytics* analytics = nullptr;
    snaptongue::Popup_Beastiary* bestiary = nullptr;
    snaptongue::CanvasSlider* bestiarySlider = nullptr;
    snaptongue::Popup_BossFight* bossBanner = nullptr;
    snaptongue::NotificationPopup* notification = nullptr;
    snaptongue::LevelCompleteCanvas* levelComplete = nullptr;
    snaptongue::BackgroundController* background = nullptr;
    engine::UIImage* angleArrow = nullptr;
    engine::UIImage* arrowBubble = nullptr;
    engine::UIImage* crosshairs = nullptr;
    engine::UIImage* effectFreeze = nullptr;
    engine::UIImage* effectHangry = nullptr;
    engine::UIImage* effectSwollen = nullptr;
    engine::UIText* leftCorner = nullptr;
    engine::UIText* rightCorner = nullptr;
    engine::UIText* levelNumber = nullptr;
    engine::UIText* completeText = nullptr;
};

// The authored colours of the three power-up images.
inline constexpr engine::Color kFreezeColor{0.4f, 0.8f, 1, 0.9f};
inline constexpr engine::Color kHangryColor{1, 0.4f, 0.2f, 0.8f};
inline constexpr engine::Color kSwollenColor{0.9f, 0.3f, 0.6f, 1};

// A bug template of one kind: a dynamic body that passes through other bugs.
template <class Kind>
engine::Prefab BugPrefab(std::string name, bool breakable = true, bool drone = false) {
    return {std::move(name), [=](engine::Entity& e) {
                e.tag = breakable ? "Breakable" : "Untagged";
                e.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({0.6f, 0.6f}));
                e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
                e.AddComponent<engine::CircleCollider>(0.3f).SetFilter(
                    engine::CollisionFilter::InGroup(-1));
                auto& bug = e.AddComponent<Kind>();
                bug.isDrone = drone;
                bug.wingSprites = {engine::Sprite::Solid({0.6f, 0.6f}),
                                   engine::Sprite::Solid({0.5f, 0.6f})};
                bug.wingSprites_Secondary = {engine::Sprite::Solid({0.7f, 0.7f}),
                                             engine::Sprite::Solid({0.6f, 0.7f})};
            }};
}

// The lighting bug with its dark overlay and its light rays.
inline engine::Prefab LightingPrefab() {
    return {"Lighting Bug", [](engine::Entity& e) {
                e.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({0.6f, 0.6f}));
                e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
                e.AddComponent<engine::CircleCollider>(0.3f).SetFilter(
                    engine::CollisionFilter::InGroup(-1));
                auto& bug = e.AddComponent<snaptongue::Bug_Lighting>();
                bug.wingSprites = {engine::Sprite::Solid({0.6f, 0.6f}),
                                   engine::Sprite::Solid({0.5f, 0.6f})};
                bug.wingSprites_Secondary = {engine::Sprite::Solid({0.7f, 0.7f}),
                                             engine::Sprite::Solid({0.6f, 0.7f})};
                auto& dark = e.scene().CreateEntity("Darkness");
                bug.lightRaysDarkBackground =
                    &dark.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({18, 10}));
                auto& rays = e.scene().CreateEntity("Light Rays");
                bug.lightRaysLit =
                    &rays.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({3, 3}));
            }};
}

// A kill effect that only marks where it was copied.
inline engine::Prefab EffectPrefab(std::string name) {
    return {std::move(name), [](engine::Entity&) {}};
}

template <class T>
T& AddUi(engine::Scene& scene, engine::Entity& canvas, const std::string& name) {
    auto& e = scene.CreateEntity(name, &canvas);
    e.AddComponent<engine::RectTransform>();
    return e.AddComponent<T>();
}

inline engine::RectTransform& AddMarker(engine::Scene& scene, const std::string& name,
                                        engine::Vec2 worldPoint) {
    auto& rect = scene.CreateEntity(name).AddComponent<engine::RectTransform>();
    rect.anchoredPosition = worldPoint;
    return rect;
}

inline engine::Ref<engine::AudioSource> AddSound(engine::Scene& scene, engine::Entity& parent,
                                                 const std::string& clip) {
    auto& e = scene.CreateEntity(clip, &parent);
    return &e.AddComponent<engine::AudioSource>(scene.engine().sound().Clip(clip));
}

inline snaptongue::AudioSoundFX& AddSoundEffects(engine::Scene& scene) {
    auto& e = scene.CreateEntity("Sound FX");
    auto& fx = e.AddComponent<snaptongue::AudioSoundFX>();
    for (int i = 0; i < snaptongue::AudioSoundFX::kBugSoundCount; ++i) {
        fx.bug_Specific.push_back(
            AddSound(scene, e, std::string(snaptongue::AudioSoundFX::BugSoundKey(i))));
    }
    fx.tongue = {AddSound(scene, e, "tongue")};
    fx.stars_0 = AddSound(scene, e, "stars_0");
    fx.stars_1_2 = AddSound(scene, e, "stars_1_2");
    fx.stars_3 = AddSound(scene, e, "stars_3");
    fx.startGameFX = AddSound(scene, e, "startGameFX");
    fx.summaryFX = AddSound(scene, e, "summaryFX");
    fx.bossAlertFX = AddSound(scene, e, "bossAlertFX");
    return fx;
}

// The sound and picture names the scene may ask for.
inline std::vector<std::string> SoundNames() {
    std::vector<std::string> names = {"tongue",      "stars_0",   "stars_1_2",  "stars_3",
                                      "startGameFX", "summaryFX", "bossAlertFX"};
    for (int i = 0; i < snaptongue::AudioSoundFX::kBugSoundCount; ++i) {
        names.emplace_back(snaptongue::AudioSoundFX::BugSoundKey(i));
    }
    return names;
}

inline std::vector<std::string> BackgroundNames() {
    using Mode = snaptongue::BackgroundController::EDayNightMode;
    std::vector<std::string> names;
    for (int biome = 1; biome <= 5; ++biome) {
        for (Mode mode : {Mode::day, Mode::sunset, Mode::night, Mode::sunrise}) {
            names.push_back(snaptongue::BackgroundController::BackgroundImageName(biome, mode));
            names.push_back(snaptongue::BackgroundController::CloudImageName(biome, mode));
        }
    }
    return names;
}

// Everything a scene needs around its play controller; `Controller` comes last in creation
// order, so the save service and the tongue start before it.
template <class Controller>
Controller& BuildPlayScene(engine::Scene& scene, const SceneSetup& setup, Parts& parts) {
    using namespace snaptongue;
    parts.save = &scene.CreateEntity("Save Data").AddComponent<AccessSaveData>();

    auto& cameraEntity = scene.CreateEntity("Main Camera");
    cameraEntity.transform().SetPosition({9, 5});
    auto& camera = cameraEntity.AddComponent<engine::Camera>();

    parts.analytics = &scene.CreateEntity("Analytics").AddComponent<Analytics>();
    auto& leaderboards = scene.CreateEntity("Leaderboards").AddComponent<LeaderBoardManager>();
    AudioSoundFX& fx = AddSoundEffects(scene);

    auto& background = scene.CreateEntity("Background");
    parts.background = &background.AddComponent<BackgroundController>();
    parts.background->backgroundImage = &background.AddComponent<engine::SpriteRenderer>();

    auto& hud = scene.CreateEntity("HUD");
    hud.AddComponent<engine::Canvas>();
    parts.angleArrow = &AddUi<engine::UIImage>(scene, hud, "Angle Arrow");
    parts.arrowBubble = &AddUi<engine::UIImage>(scene, hud, "Arrow Bubble");
    parts.crosshairs = &AddUi<engine::UIImage>(scene, hud, "Crosshairs");
    parts.effectFreeze = &AddUi<engine::UIImage>(scene, hud, "Effect Freeze");
    parts.effectHangry = &AddUi<engine::UIImage>(scene, hud, "Effect Hangry");
    parts.effectSwollen = &AddUi<engine::UIImage>(scene, hud, "Effect Swollen");
    parts.effectFreeze->color = kFreezeColor;
    parts.effectHangry->color = kHangryColor;
    parts.effectSwollen->color = kSwollenColor;
    parts.leftCorner = &AddUi<engine::UIText>(scene, hud, "Left Corner");
    parts.rightCorner = &AddUi<engine::UIText>(scene, hud, "Right Corner");
    parts.levelNumber = &AddUi<engine::UIText>(scene, hud, "Level Number");

    auto& popups = scene.CreateEntity("Popups");
    auto& popupCanvas = popups.AddComponent<engine::Canvas>();
    parts.notification = &AddUi<NotificationPopup>(scene, popups, "Notification");
    parts.notification->notificationCanvas = &popupCanvas;
    parts.notification->notificationHeader = &AddUi<engine::UIText>(scene, popups, "Header");
    parts.notification->notificationText = &AddUi<engine::UIText>(scene, popups, "Body");

    auto& bannerEntity = scene.CreateEntity("Boss Banner");
    parts.bossBanner = &bannerEntity.AddComponent<Popup_BossFight>();
    parts.bossBanner->notificationCanvas = &bannerEntity.AddComponent<engine::Canvas>();
    parts.bossBanner->notificationText = &AddUi<engine::UIText>(scene, bannerEntity, "Boss Name");
    parts.bossBanner->audioSoundFX = &fx;

    auto& completeEntity = scene.CreateEntity("Level Complete");
    auto& completeCanvas = completeEntity.AddComponent<engine::Canvas>();
    parts.levelComplete = &AddUi<LevelCompleteCanvas>(scene, completeEntity, "Complete Panel");
    parts.levelComplete->completeCanvas = &completeCanvas;
    parts.completeText = &AddUi<engine::UIText>(scene, completeEntity, "Win Lose Text");
    parts.levelComplete->win_lose_text = parts.completeText;
    auto& stars = AddUi<StarScoreDisplayer>(scene, completeEntity, "Stars");
    stars.accessSaveData = parts.save;

    if (setup.withBestiary) {
        auto& bestiaryEntity = scene.CreateEntity("Bestiary");
        bestiaryEntity.AddComponent<engine::Canvas>();
        parts.bestiarySlider = &AddUi<CanvasSlider>(scene, bestiaryEntity, "Bestiary Panel");
        parts.bestiary = &AddUi<Popup_Beastiary>(scene, bestiaryEntity, "Bestiary Popup");
        parts.bestiary->canvasSlider = parts.bestiarySlider;
    }

    parts.powerUps = &scene.CreateEntity("Power Ups").AddComponent<PowerUpController>();
    parts.powerUps->effectFreeze = parts.effectFreeze;
    parts.powerUps->effectHangry = parts.effectHangry;
    parts.powerUps->effectSwollen = parts.effectSwollen;

    auto& tongueEntity = scene.CreateEntity("Tongue");
    tongueEntity.transform().SetPosition(setup.tongueBase);
    tongueEntity.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    const float w = setup.tongueHalfWidth;
    tongueEntity.AddComponent<engine::PolygonCollider>(std::vector<engine::Vec2>{
        {-w, 0}, {w, 0}, {w, setup.tongueLength}, {-w, setup.tongueLength}});
    tongueEntity.AddComponent<engine::RectTransform>().anchoredPosition = setup.tongueBase;
    parts.tongue = &tongueEntity.AddComponent<Tongue>();
    parts.tongue->accessSaveData = parts.save;
    parts.tongue->powerUpController = parts.powerUps;
    parts.tongue->cam = &camera;
    parts.tongue->tonguePullHeightLimit = &AddMarker(scene, "Height Limit", setup.heightLimit);
    parts.tongue->tonguePullLeftLimit = &AddMarker(scene, "Left Limit", setup.leftLimit);
    parts.tongue->tonguePullRightLimit = &AddMarker(scene, "Right Limit", setup.rightLimit);
    parts.tongue->audioSoundFX = &fx;
    parts.tongue->shootDurationStart = setup.shootDurationStart;
    parts.tongue->recoilDurationStart = setup.recoilDurationStart;
    parts.tongue->waitTime = setup.waitTime;

    parts.stats = &scene.CreateEntity("Bug Stats").AddComponent<BugStats>();
    if (setup.withKillEffects) {
        for (const char* name : {"SmokeEffect", "LegEffect", "WingEffect"}) {
            scene.CreateEntity(name).AddComponent<KillEffect>().effect =
                EffectPrefab(std::string(name) + " Copy");
        }
    }

    auto& controller = scene.CreateEntity("Game Manager").AddComponent<Controller>();
    controller.accessSaveData = parts.save;
    controller.tongue = parts.tongue;
    controller.bugStats = parts.stats;
    controller.backgroundController = parts.background;
    controller.leaderBoardManager = &leaderboards;
    controller.popupBeastiary = parts.bestiary;
    controller.audioSoundFX = &fx;
    controller.notificationPopUp = parts.notification;
    controller.bug_Regular = BugPrefab<Bug_Regular>("Regular");
    controller.bug_Mosquito = BugPrefab<Bug_Mosquito>("Mosquito");
    controller.bug_Hangry = BugPrefab<Bug_Hangry>("Hangry");
    controller.bug_Lighting = LightingPrefab();
    // Kinds without their own class yet fly as regular bugs of their name.
    controller.bug_Gnat = BugPrefab<Bug_Regular>("Gnat");
    controller.bug_Gold = BugPrefab<Bug_Regular>("Gold");
    controller.bug_Freeze = BugPrefab<Bug_Regular>("Freeze");
    controller.bug_Bee = BugPrefab<Bug_Regular>("Bee", true, true);
    controller.bug_Horsefly = BugPrefab<Bug_Regular>("Horsefly");
    controller.bug_Deerfly = BugPrefab<Bug_Regular>("Deerfly");
    controller.bug_Ladybug = BugPrefab<Bug_Regular>("Ladybug");
    controller.bug_Stinkbug = BugPrefab<Bug_Regular>("Stinkbug", true, true);
    controller.moth_Clown = BugPrefab<Bug_Regular>("Clown Moth");
    controller.moth_Tarvel = BugPrefab<Bug_Regular>("Tarvel Moth");
    controller.moth_Imperial = BugPrefab<Bug_Regular>("Imperial Moth");
    controller.boss_Dragonfly = BugPrefab<Bug_Regular>("Dragonfly");
    controller.boss_DH = BugPrefab<Bug_Regular>("Death's-Head Moth");
    controller.boss_Rhino = BugPrefab<Bug_Regular>("Rhino Beetle");
    controller.boss_Cicada = BugPrefab<Bug_Regular>("Cicada");
    controller.boss_QueenBee = BugPrefab<Bug_Regular>("Queen Bee");
    controller.leftCornerText = parts.leftCorner;
    controller.rightCornerText = parts.rightCorner;
    controller.currentLevelText = parts.levelNumber;
    controller.levelCompleteCanvas = parts.levelComplete;
    controller.angleArrow = parts.angleArrow;
    controller.angleArrowBottomBubble = parts.arrowBubble;
    controller.crosshairs = parts.crosshairs;
    controller.bossFightPopup = parts.bossBanner;
    if constexpr (requires { controller.starScoreDisplayer; }) {
        controller.starScoreDisplayer = &stars;
        controller.beastiaryPopupSlider = parts.bestiarySlider;
    }
    return controller;
}

// A save record as a new player's, at a given level.
inline snaptongue::SaveData LevelRecord(int level) {
    snaptongue::SaveData record;
    record.current_level = level;
    record.bug_Tutorial.fill(true);
    record.showBiomeTransition.fill(true);
    return record;
}

// The same with every first-meeting card already seen.
inline snaptongue::SaveData SeenAllRecord(int level) {
    snaptongue::SaveData record = LevelRecord(level);
    record.bug_Tutorial.fill(false);
    return record;
}

// Resets what outlives a scene, owns the asset folder, and starts the play scene.
class PlaySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "snaptongue-play-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        assets = pattern;
        std::filesystem::create_directories(assets / "sounds");
        std::filesystem::create_directories(assets / "images");
        for (const std::string& name : SoundNames())
            std::ofstream(assets / "sounds" / (name + ".ogg"));
        for (const std::string& name : BackgroundNames()) {
            std::ofstream(assets / "images" / (name + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)";
        }
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(assets);
    }

    // Builds the scene over a save file holding `record`, as a new process would, and runs
    // its first frame.
    template <class Controller>
    Controller& StartScene(const snaptongue::SaveData& record, SceneSetup setup = {},
                           uint64_t seed = 1) {
        game.reset();
        Controller* controller = nullptr;
        engine::SceneTable table;
        table.Add(kSceneName, [this, setup, &controller](engine::Scene& scene) {
            controller = &BuildPlayScene<Controller>(scene, setup, parts);
        });
        auto options = testsupport::HeadlessOptions().Seed(seed).Assets({assets}).PrepareDataDir(
            [record](const std::filesystem::path& dir) {
                snaptongue::PosixSaveFileSystem files;
                std::string error;
                snaptongue::SaveStore(dir.string(), files).Write(record, error);
            });
        game = std::make_unique<testsupport::HeadlessGame>(std::move(table), kSceneName, options);
        game->StepFrames(1);
        return *controller;
    }

    // Loads the scene again in the same game (what outlives a scene stays), and runs the new
    // scene's first frame.
    template <class Controller>
    Controller& ReloadScene() {
        game->engine().LoadScene(kSceneName);
        game->StepFrames(2);
        return *game->Find<Controller>();
    }

    // The sound clips played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> clips;
        for (const engine::PlayedSound& s : game->SoundsPlayed()) clips.push_back(s.clip);
        return clips;
    }
    int BugsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& e : game->scene().Entities())
            count += !e->IsDestroyed() && e->name == name;
        return count;
    }
    const std::vector<snaptongue::AnalyticsEvent>& Events() const {
        return parts.analytics->Local()->Events();
    }

    std::filesystem::path assets;
    std::unique_ptr<testsupport::HeadlessGame> game;
    Parts parts;
};

}  // namespace playtest
