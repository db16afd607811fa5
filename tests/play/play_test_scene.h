#pragma once
// The play scene of the gameplay tests: the level scenes' own field (content/play_field.h),
// tuned for the tests through its FieldSetup, around a play controller of the test's choosing.
// A campaign controller gets the campaign scene itself; any other gets the field, the
// level-complete panel and the bug templates, as AuthorGameManager gives them to a controller.
//
//   struct MyTest : playtest::PlaySceneTest {};
//   TEST_F(MyTest, ...) {
//       auto& campaign = StartScene<snaptongue::GameManager_Campaign>(LevelRecord(1));
//       game->StepSeconds(1);
//   }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "content/play_field.h"
#include "content/popups.h"
#include "content/scene_table.h"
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
#include "game/bugs/bug.h"
#include "game/bugs/kill_effect.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/services/analytics.h"
#include "game/ui/background_controller.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/star_score_displayer.h"
#include "tests/support/headless_game.h"
#include "tests/support/let_in.h"

namespace playtest {

inline constexpr const char* kSceneName = "Play Test";

// The tests' field: a narrow aiming box low over a tongue of 6.5 units, quicker to follow
// than the level scenes' (they keep their own defaults).
struct SceneSetup : snaptongue::content::FieldSetup {
    SceneSetup() {
        tongueBase = {9, 0.5f};
        tongueLength = 6.5f;
        shootDuration = 0.3f;
        recoilDuration = 0.3f;
        aimBoxLowLeft = {6, 0.25f};
        aimBoxRight = 12;
        aimBoxTop = 2.5f;
    }
};

// What the scene holds, for the tests to look at and to change.
struct Parts {
    snaptongue::AccessSaveData* save = nullptr;
    snaptongue::Tongue* tongue = nullptr;
    snaptongue::PowerUpController* powerUps = nullptr;
    snaptongue::BugStats* stats = nullptr;
    snaptongue::Analytics* analytics = nullptr;
    snaptongue::Popup_Beastiary* bestiary = nullptr;  // null without the bestiary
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
    // The power-up images' colours as the scene authored them (they start clear).
    engine::Color freezeColor;
    engine::Color hangryColor;
    engine::Color swollenColor;
    engine::UIText* leftCorner = nullptr;
    engine::UIText* rightCorner = nullptr;
    engine::UIText* levelNumber = nullptr;
    engine::UIText* completeText = nullptr;
};

inline Parts PartsOf(engine::Scene& scene, const snaptongue::content::PlayField& field,
                     snaptongue::LevelCompleteCanvas& complete) {
    Parts parts;
    parts.save = field.save;
    parts.tongue = field.tongue;
    parts.powerUps = field.hud.powerUps;
    parts.stats = field.stats;
    parts.analytics = scene.FindObjectOfType<snaptongue::Analytics>(true);
    parts.bestiary = field.bestiary;
    parts.bestiarySlider = field.bestiary ? field.bestiary->canvasSlider.get() : nullptr;
    parts.bossBanner = field.bossBanner;
    parts.notification = field.popup;
    parts.levelComplete = &complete;
    parts.background = field.scenery;
    parts.angleArrow = field.hud.arrow;
    parts.arrowBubble = field.hud.bubble;
    parts.crosshairs = field.hud.crosshairs;
    parts.effectFreeze = field.hud.powerUps->effectFreeze.get();
    parts.effectHangry = field.hud.powerUps->effectHangry.get();
    parts.effectSwollen = field.hud.powerUps->effectSwollen.get();
    parts.freezeColor = parts.effectFreeze->color;
    parts.hangryColor = parts.effectHangry->color;
    parts.swollenColor = parts.effectSwollen->color;
    parts.leftCorner = field.hud.left;
    parts.rightCorner = field.hud.right;
    parts.levelNumber = field.hud.level;
    parts.completeText = complete.win_lose_text.get();
    return parts;
}

// The scene with its controller, which comes last in creation order, so the save service and
// the tongue start before it.
template <class Controller>
Controller& BuildPlayScene(engine::Scene& scene, const SceneSetup& setup, Parts& parts) {
    using namespace snaptongue;
    if constexpr (std::is_same_v<Controller, GameManager_Campaign>) {
        const content::PlayField field = content::BuildLevelCampaignWith(scene, setup);
        auto& controller = *scene.FindObjectOfType<Controller>(true);
        parts = PartsOf(scene, field, *controller.levelCompleteCanvas);
        return controller;
    } else {
        using content::CornerTag;
        const content::PlayField field =
            content::BuildPlayField(scene, {CornerTag::Word("L"), CornerTag::Word("R")}, setup);
        const content::LevelCompletePanel complete =
            content::BuildLevelCompletePanel(scene, field.save, field.gate, field.levels);
        auto& controller = scene.CreateEntity("GameManager").AddComponent<Controller>();
        content::AuthorGameManager(controller, scene, field);
        controller.levelCompleteCanvas = &complete.panel;
        parts = PartsOf(scene, field, complete.panel);
        return controller;
    }
}

// A test bug of one kind: a dynamic body that passes through other bugs, drawn as plain
// rectangles.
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

class PlaySceneTest : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // Builds the scene over a save file holding `record`, as a new process would, and runs
    // its first frame.
    template <class Controller>
    Controller& StartScene(const snaptongue::SaveData& record, SceneSetup setup = {},
                           uint64_t seed = 1, const std::string& sceneName = kSceneName) {
        game.reset();
        Controller* controller = nullptr;
        engine::SceneTable table;
        table.Add(sceneName, [this, setup, &controller](engine::Scene& scene) {
            controller = &BuildPlayScene<Controller>(scene, setup, parts);
        });
        auto options = testsupport::HeadlessOptions().Seed(seed).PrepareDataDir(
            [record](const std::filesystem::path& dir) {
                snaptongue::PosixSaveFileSystem files;
                std::string error;
                snaptongue::SaveStore(dir.string(), files).Write(record, error);
            });
        game = std::make_unique<testsupport::HeadlessGame>(std::move(table), sceneName, options);
        game->StepFrames(1);
        return *controller;
    }

    // Loads the scene again in the same game (what outlives a scene stays), and runs the new
    // scene's first frame.
    template <class Controller>
    Controller& ReloadScene() {
        game->engine().LoadScene(game->scene().name());
        game->StepFrames(2);
        return *game->Find<Controller>();
    }

    int BugsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& e : game->scene().Entities())
            count += !e->IsDestroyed() && e->name == name;
        return count;
    }
    // Every bug but the lighting bug takes the tongue's contact until it is eaten.
    void EatAllBugs() {
        auto* tongueCollider = parts.tongue->GetComponent<engine::PolygonCollider>();
        for (snaptongue::Bug* bug : game->scene().FindObjectsOfType<snaptongue::Bug>()) {
            if (dynamic_cast<snaptongue::Bug_Lighting*>(bug)) continue;
            for (int hit = 0; hit < 10 && !bug->entity().IsDestroyed(); ++hit)
                bug->OnTriggerEnter(*tongueCollider);
        }
    }
    // The throws' sound, whichever of the tongue's clips played.
    int TongueSounds() const {
        int count = 0;
        for (const engine::PlayedSound& s : game->SoundsPlayed())
            count += s.clip.rfind("tongue_", 0) == 0;
        return count;
    }
    const std::vector<snaptongue::AnalyticsEvent>& Events() const {
        return parts.analytics->Local()->Events();
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    Parts parts;
};

}  // namespace playtest
