// The title scene "Start": the game's name, the lives, the stars won and bugs eaten, the
// power-up bank, and the ways on: the level select, the timer mode with its aiming choice, the
// bestiary, the achievements, music, the settings and quit. The frog blinks now and then;
// pressed just after a blink it opens the Bug Zoo.

#include <string>
#include <vector>

#include "content/authoring.h"
#include "content/bank.h"
#include "content/desktop_ui.h"
#include "content/leaderboard_screen.h"
#include "content/menu_parts.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_input_field.h"
#include "engine/uikit/ui_text.h"
#include "game/flow/scene_names.h"
#include "game/play/daily_challenge.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/click_method_toggle.h"
#include "game/scenes/jump_to_level.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/quit_play_controller.h"
#include "game/ui/frog_blink_controller.h"
#include "game/ui/lifetime_readouts.h"
#include "game/ui/power_up_bank.h"
#include "game/ui/settings_panel.h"
#include "game/ui/twitch.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

void BuildTitle(engine::Scene& scene, engine::Entity& canvas) {
    engine::Entity& banner = authoring::UiPicture(scene, "TitleBanner", canvas,
                                                  {{0.5f, 1}, {0, -165}, {900, 240}}, "banner")
                                 .entity();
    authoring::UiLabel(scene, "Title", banner, {{0.5f, 0.5f}, {0, 6}, {760, 170}}, "Snaptongue",
                       {100, engine::Color::White()});
    // A slow breath, so the screen is alive before anything is pressed.
    auto& breathe = banner.AddComponent<TwitchUiElement>();
    breathe.sizeFactor = 3;
    breathe.timeFactor = 60;
}

void BuildBlinkingFrog(engine::Scene& scene, const MenuScreen& menu) {
    auto& frog = authoring::UiPicture(scene, "MenuFrog", *menu.canvas,
                                      {{0, 0}, {360, 250}, {520, 400}}, "frog");
    // An invisible button over the frog: the zoo opens only in the half second after a blink.
    engine::Entity& hitArea = authoring::UiElement(scene, "BugDemoButton", frog.entity(),
                                                   {{0.5f, 0.5f}, {0, 0}, {520, 400}});
    auto& demo = hitArea.AddComponent<engine::UIButton>();
    demo.navigable = false;  // a secret: the keyboard focus never lands on it
    const engine::Ref<LevelManager> levels(menu.levels);
    demo.onClick = [levels] {
        if (levels) levels->LoadLevel(scene::kBugZoo);
    };
    auto& blink = frog.entity().AddComponent<FrogBlinkController>();
    blink.displayImage = &frog;
    blink.bugDemoButton = &demo;
    blink.regularFrog = authoring::ImageSprite(scene, "frog");
    for (const char* frame : {"frog_blink_1", "frog_blink_2", "frog_blink_3"})
        blink.blinkFrog.push_back(authoring::ImageSprite(scene, frame));
}

void BuildMenuButtons(engine::Scene& scene, const MenuScreen& menu) {
    engine::Entity& canvas = *menu.canvas;
    const engine::Ref<LevelManager> levels(menu.levels);
    const engine::Ref<LevelLifeController> gate(menu.gate);
    authoring::UiButton(scene, "PlayButton", canvas, {{0.5f, 0.5f}, {0, 90}, {520, 150}}, "Play",
                        authoring::Call(levels, &LevelManager::LevelSelectCanvas_Load));
    authoring::UiButton(scene, "HangryButton", canvas, {{0.5f, 0.5f}, {0, -80}, {520, 130}},
                        "Hangry Mode", [gate] {
                            if (gate) gate->LevelSelectButtonPress(std::string("hangry"));
                        });
    auto& toggle = scene.CreateEntity("ClickMethodToggle").AddComponent<ClickMethodToggle>();
    toggle.accessSaveData = menu.save;
    const engine::Ref<ClickMethodToggle> method(toggle);
    auto& aim =
        authoring::UiButton(scene, "AimButton", canvas, {{0.5f, 0.5f}, {420, -80}, {280, 110}}, "",
                            authoring::Call(method, &ClickMethodToggle::Toggle));
    toggle.label = aim.entity().GetComponentInChildren<engine::UIText>();
    toggle.label->fontSize = 40;
    // The day's game needs no tutorial and no life: it goes straight in, on the day's bugs.
    authoring::UiButton(
        scene, "DailyButton", canvas, {{0.5f, 0.5f}, {-420, 90}, {280, 110}}, "Daily", [levels] {
            if (!levels) return;
            engine::Engine& engine = levels->engine();
            engine.prefs().SetInt(kDailyChallengeDayKey, UtcDayNumber(engine.clock().Now()));
            levels->LoadLevel(scene::kLevelHangryDaily);
        });
    BuildGoToButton(scene, menu, {{0.5f, 0.5f}, {0, -240}, {520, 130}}, "Bestiary", scene::kTrophy);
    BuildMusicButton(scene, canvas, {{1, 1}, {-100, -100}, {130, 130}});

    const engine::Ref<QuitPlayController> dialog(menu.quit);
    authoring::UiButton(scene, "QuitButton", canvas, {{1, 0}, {-210, 100}, {300, 120}}, "Quit",
                        authoring::Call(dialog, &QuitPlayController::QuitGame));
}

// The settings screen and the button that opens it, above "Quit".
void BuildTitleSettings(engine::Scene& scene, const MenuScreen& menu) {
    SettingsPanel& panel = BuildSettingsPanel(scene);
    BuildSettingsButton(scene, *menu.canvas, {{1, 0}, {-210, 240}, {300, 120}}, panel);
}

// Under the lives and the life button's status: the stars won over the campaign and the bugs
// eaten in all.
void BuildLifetimeReadouts(engine::Scene& scene, const MenuScreen& menu) {
    engine::Entity& card = authoring::UiPicture(scene, "LifetimePanel", *menu.canvas,
                                                {{0, 1}, {265, -228}, {490, 110}}, "panel")
                               .entity();
    authoring::UiPicture(scene, "LifetimeStarIcon", card, {{0, 0.5f}, {48, 0}, {66, 66}},
                         "star_full");
    auto& stars = card.AddComponent<PanelDisplayer_Star>();
    stars.accessSaveData = menu.save;
    stars.starCountText = &authoring::UiLabel(scene, "LifetimeStars", card,
                                              {{0, 0.5f}, {132, 0}, {100, 80}}, "", {42, kMenuInk});
    authoring::UiPicture(scene, "LifetimeBugIcon", card, {{0, 0.5f}, {224, 0}, {66, 66}},
                         "icon_bug");
    auto& kills = card.AddComponent<PanelDisplayer_Kill>();
    kills.accessSaveData = menu.save;
    // Room for "1,234,567" on one line.
    kills.killCountText = &authoring::UiLabel(scene, "LifetimeKills", card,
                                              {{0, 0.5f}, {360, 0}, {220, 80}}, "", {38, kMenuInk});
}

// Beside the bestiary, as the aiming choice stands beside the timer mode.
void BuildAchievementsButton(engine::Scene& scene, const MenuScreen& menu) {
    auto& button = BuildGoToButton(scene, menu, {{0.5f, 0.5f}, {430, -240}, {330, 110}},
                                   "Achievements", scene::kAchievements);
    button.entity().GetComponentInChildren<engine::UIText>()->fontSize = 40;
}

#ifdef SNAPTONGUE_DEVELOPER_TOOLS
// Developer builds: type a level and play it with the levels before it at 3 stars.
void BuildJumpToLevel(engine::Scene& scene, const MenuScreen& menu) {
    engine::Entity& canvas = *menu.canvas;
    engine::Entity& box = authoring::UiPicture(scene, "JumpToLevelField", canvas,
                                               {{0.5f, 0}, {-90, 38}, {240, 64}}, "panel")
                              .entity();
    auto& field = box.AddComponent<engine::UIInputField>();
    field.contentType = engine::InputContentType::IntegerNumber;
    field.characterLimit = 11;
    field.textComponent = &authoring::UiLabel(
        scene, "JumpToLevelText", box, {{0.5f, 0.5f}, {0, 0}, {220, 60}}, "", {40, kMenuInk});
    auto& jump = box.AddComponent<JumpToLevel>();
    jump.levelManager = menu.levels;
    jump.accessSaveData = menu.save;
    jump.inputfield = &field;
    const engine::Ref<JumpToLevel> tool(jump);
    authoring::UiButton(scene, "JumpToLevelGo", canvas, {{0.5f, 0}, {110, 38}, {140, 64}}, "Go",
                        [tool] {
                            if (tool) tool->GoToLevel();
                        });
}
#endif

}  // namespace

void BuildStart(engine::Scene& scene) {
    const MenuScreen menu = BuildMenuScreen(scene, 1, BackgroundController::EDayNightMode::day);
    BuildTitle(scene, *menu.canvas);
    BuildLivesPanel(scene, menu, {{0, 1}, {255, -80}, {470, 120}});
    BuildBlinkingFrog(scene, menu);
    BuildMenuButtons(scene, menu);
    BuildLeaderboards(scene, menu);
    BuildTitleSettings(scene, menu);
    BuildLifetimeReadouts(scene, menu);
    BuildAchievementsButton(scene, menu);
    BuildMenuBank(scene, menu, true);
#ifdef SNAPTONGUE_DEVELOPER_TOOLS
    BuildJumpToLevel(scene, menu);
#endif
}

}  // namespace snaptongue::content
