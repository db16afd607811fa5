/*
 * Tests where the level select leads. A press on the gate, by option name or level number, is
 * checked against the lives, the tutorial flags and the saved level, and ends in the message popup
 * or a scene load asked of the level manager. The tests read that request and the saved level
 * back. They step no frame between presses, so one scene and one save answer a whole series, and
 * each press builds on what the earlier ones left. The page lookup at the end is a pure function
 * and needs no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/popups.h"
#include "content/scene_table.h"
#include "content/sound_effects.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/sound/audio_source.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/music_player.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_load_image.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// A level-select-like scene: the save service, the scene service with its loading image and
// the music, the message popup and the gate; the game's scenes to go to.
class SceneFlow : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // Has to come first in each test: until it runs, the pointers below are null. They point into
    // the scene that `game` owns, so they are of no use after TearDown.
    void Start(bool tutorialDone = true) {
        game = OneScene(
            [&](engine::Scene& s) {
                save = &s.CreateEntity("Save").AddComponent<AccessSaveData>();
                levels = &s.CreateEntity("Levels").AddComponent<LevelManager>();
                // The same popup goes to the level manager and to the test, which can then see it
                // being shown.
                levels->popup_LoadImage = loading = &content::BuildLoadingPopup(s);
                content::BuildMusicPlayer(s);
                popup = &content::BuildNotificationPopup(s);
                gate = &s.CreateEntity("Gate").AddComponent<LevelLifeController>();
                gate->accessSaveData = save;
                gate->levelManager = levels;
                gate->notificationPopup = popup;
            },
            {}, content::BuildSceneTable());
        // One frame runs before the first write, so the flag goes to a save service already in
        // play and not to one just built.
        game->StepFrames(1);
        save->SetTutorialComplete_Campaign(tutorialDone);
    }

    std::string LastLoad() const { return game->LastSceneLoad(); }
    size_t Loads() const { return game->SceneLoadRequests().size(); }

    std::unique_ptr<testsupport::HeadlessGame> game;
    AccessSaveData* save = nullptr;
    LevelManager* levels = nullptr;
    Popup_LoadImage* loading = nullptr;
    NotificationPopup* popup = nullptr;
    LevelLifeController* gate = nullptr;
};

TEST_F(SceneFlow, WithoutLivesEveryButtonShowsOutOfLivesAndLoadsNothing) {
    Start();
    // This uses up the fresh save's lives; the single life given back below is enough to open the
    // gate again.
    save->IncrementLifeCounts(-3);
    // The empty name belongs here too: the lives are checked before the option matters.
    for (const char* option : {"hangry", "replay", "next", "back", ""}) {
        gate->LevelSelectButtonPress(std::string(option));
        EXPECT_TRUE(popup->IsShown()) << option;
        EXPECT_EQ(popup->notificationHeader->text, "Out of lives");
        // Closed on each pass, so that IsShown in the next one can only come from the next press.
        popup->RemovePopup();
    }
    gate->LevelSelectButtonPress(4);
    EXPECT_EQ(popup->notificationHeader->text, "Out of lives");
    // Covers all six presses so far, the five options and the level button.
    EXPECT_EQ(Loads(), 0u);
    save->IncrementLifeCounts(1);
    gate->LevelSelectButtonPress(4);
    EXPECT_EQ(LastLoad(), "Level_Campaign");
}

TEST_F(SceneFlow, NextGoesThroughEachDueTransitionOnce) {
    Start();
    save->SetCurrentLevel(20);
    gate->LevelSelectButtonPress(std::string("next"));
    EXPECT_EQ(LastLoad(), "Transition Biome 1");
    // The transition leaves the level at 20; only the second press, with the transition behind it,
    // moves on to 21.
    EXPECT_EQ(save->GetCurrentLevel(), 20);
    gate->LevelSelectButtonPress(std::string("next"));
    EXPECT_EQ(LastLoad(), "Level_Campaign");
    EXPECT_EQ(save->GetCurrentLevel(), 21);

    // Multiples of 20 end a biome. Each is pressed once here, so the transition is what loads; 7
    // ends none and goes straight on.
    const std::pair<int, const char*> cases[] = {{40, "Transition Biome 2"},
                                                 {60, "Transition Biome 3"},
                                                 {80, "Transition Biome 4"},
                                                 {100, "Transition end of game"},
                                                 {7, "Level_Campaign"}};
    for (const auto& [level, scene] : cases) {
        save->SetCurrentLevel(level);
        gate->LevelSelectButtonPress(std::string("next"));
        EXPECT_EQ(LastLoad(), scene) << level;
    }
    // Left by the last case, 7 + 1.
    EXPECT_EQ(save->GetCurrentLevel(), 8);
}

TEST_F(SceneFlow, LevelButtonsWaitForTheTutorialAndTheTransitions) {
    Start(/*tutorialDone=*/false);
    save->SetCurrentLevel(3);
    gate->LevelSelectButtonPress(9);
    EXPECT_EQ(LastLoad(), "Level_Campaign_Tutorial");
    EXPECT_EQ(save->GetCurrentLevel(), 3);

    save->SetTutorialComplete_Campaign(true);
    // 41 is the first level after 40, so its button owes the same transition as "next" at 40. The
    // save stays at 3 until the second press really enters the level.
    gate->LevelSelectButtonPress(41);
    EXPECT_EQ(LastLoad(), "Transition Biome 2");
    EXPECT_EQ(save->GetCurrentLevel(), 3);
    gate->LevelSelectButtonPress(41);
    EXPECT_EQ(LastLoad(), "Level_Campaign");
    EXPECT_EQ(save->GetCurrentLevel(), 41);
    // One past the last level: the end of the game loads and 101 is never saved.
    gate->LevelSelectButtonPress(101);
    EXPECT_EQ(LastLoad(), "Transition end of game");
    EXPECT_EQ(save->GetCurrentLevel(), 41);
}

TEST_F(SceneFlow, TheTimerModeGoesToTheTutorialOfTheChosenMethodFirst) {
    Start();
    struct Case {
        bool throwMethod, tapDone, throwDone;
        const char* scene;
    };
    // In the first two rows the other method's tutorial is done, in the last two it is not, so
    // reading the wrong flag would fail every row.
    const Case cases[] = {{true, true, false, "Level_Hangry_Tutorial Throw"},
                          {false, false, true, "Level_Hangry_Tutorial Tap"},
                          {true, false, true, "Level_Hangry"},
                          {false, true, false, "Level_Hangry"}};
    for (const Case& c : cases) {
        save->SetClickMethod(c.throwMethod);
        save->SetTutorialComplete_Timer_Tap(c.tapDone);
        save->SetTutorialComplete_Timer_Throw(c.throwDone);
        gate->LevelSelectButtonPress(std::string("hangry"));
        EXPECT_EQ(LastLoad(), c.scene);
    }
    gate->LevelSelectButtonPress(std::string("replay"));  // from a scene that is no timer mode
    EXPECT_EQ(LastLoad(), "Level_Campaign");
    // Option names are case-sensitive: "next" moves on in the campaign, "Next" leads to the Start
    // scene.
    gate->LevelSelectButtonPress(std::string("Next"));
    EXPECT_EQ(LastLoad(), "Start");
}

TEST_F(SceneFlow, LoadLevelShowsTheLoadingImageAndFadesMusicInOutsidePlay) {
    Start();
    MusicPlayer::Live()->StopMusicPlayer();
    // Lets the stop run its course, so that the volume checked at the end comes from the new
    // start.
    game->StepSeconds(1.2);
    levels->LoadLevel("Level_Campaign");
    EXPECT_TRUE(loading->notificationCanvas->enabled);
    EXPECT_TRUE(game->Logged("Level load requested for: Level_Campaign"));
    // Has to be checked before the tutorial load, which logs this very line. The tutorial counts
    // as outside play and gets music, the campaign level does not.
    EXPECT_FALSE(game->Logged("Turning ON music from within the GameManager"));
    levels->LoadLevel("Level_Campaign_Tutorial");
    EXPECT_TRUE(game->Logged("Turning ON music from within the GameManager"));
    game->StepSeconds(0.5);
    EXPECT_GT(MusicPlayer::Live()->myAudio->Volume(), 0);
    EXPECT_EQ(LastLoad(), "Level_Campaign_Tutorial");
}

TEST(LevelManager, TheLevelSelectPageFitsTheProgress) {
    // Twenty levels to a page, (level - 1) / 20 + 1: 20 gives 1, 21 gives 2, 61 gives 4. Past 100
    // it is the Start scene, below 1 the first page.
    const std::pair<int, const char*> byLevel[] = {{1, "LevelSelectCanvas1"},
                                                   {20, "LevelSelectCanvas1"},
                                                   {21, "LevelSelectCanvas2"},
                                                   {60, "LevelSelectCanvas3"},
                                                   {61, "LevelSelectCanvas4"},
                                                   {100, "LevelSelectCanvas5"},
                                                   {101, "Start"},
                                                   {-3, "LevelSelectCanvas1"}};
    for (const auto& [level, page] : byLevel)
        EXPECT_EQ(LevelManager::LevelSelectPageForLevel(level), page);
    // A biome out of range, on either side, falls back to the first page, unlike a level past the
    // end.
    const std::pair<int, const char*> byBiome[] = {{0, "LevelSelectCanvas1"},
                                                   {2, "LevelSelectCanvas2"},
                                                   {5, "LevelSelectCanvas5"},
                                                   {6, "LevelSelectCanvas1"}};
    for (const auto& [biome, page] : byBiome)
        EXPECT_EQ(LevelManager::LevelSelectPageForBiome(biome), page);
}

TEST_F(SceneFlow, OutsideTheCampaignTheLevelSelectFollowsTheSavedBiome) {
    Start();
    // Level 70 belongs to page 4 and biome 3 to page 3, so the page loaded tells which of the two
    // was followed.
    save->SetCurrentLevel(70);
    save->SetHangryBiome(3);
    levels->LevelSelectCanvas_Load();
    EXPECT_EQ(LastLoad(), "LevelSelectCanvas3");
}

TEST_F(SceneFlow, QuitLogsAndEndsTheGame) {
    Start();
    // The name passed in is only what gets logged; the scene built by Start goes by "Test".
    levels->QuitRequest(levels->CurrentLevelName());
    EXPECT_TRUE(game->Logged("Quit requested for: Test"));
    EXPECT_TRUE(game->engine().QuitRequested());
}

}  // namespace
}  // namespace snaptongue::testing
