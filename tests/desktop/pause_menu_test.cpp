// The pause in play: the pause key, the pause button and the window losing the focus open the
// pause menu; the timer mode's clock, the bugs and their routines stop while the life refill
// clock (wall time) runs on; Resume, Settings and Menu; the back key's dialog over it.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/uikit/canvas.h"
#include "game/bugs/bug.h"
#include "game/bugs/timer.h"
#include "game/play/game_manager_hangry.h"
#include "game/scenes/pause_controller.h"
#include "game/scenes/quit_play_controller.h"
#include "game/ui/settings_panel.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

using engine::Key;

// The helpers look the controller and the bugs up in the scene on each call, so they keep no
// pointer from one screen to the next.
class PauseInPlay : public MenuGame {
  protected:
    PauseController& Pause() const { return *game->Find<PauseController>(); }
    bool MenuShown() const { return Pause().pauseCanvas->enabled; }
    // Comparing two of these lists checks the number of bugs as well as their places: one that
    // appears or leaves between the readings makes them differ, just as one that moves does.
    std::vector<engine::Vec3> BugPlaces() const {
        std::vector<engine::Vec3> places;
        for (Bug* bug : game->scene().FindObjectsOfType<Bug>())
            places.push_back(bug->transform().Position());
        return places;
    }
};

TEST_F(PauseInPlay, ThePauseKeyStopsTheClockAndTheBugsButNotTheLifeRefill) {
    Open("Level_Hangry", [](AccessSaveData& save) {
        MetTheOpeningBugs(save);
        // One life is taken away so that the refill further down has something to give back.
        save.IncrementLifeCounts(-1);
    });
    game->StepSeconds(2);
    const Timer& clock = *game->Find<GameManager_Hangry>()->timer;
    // With time in hand, an unchanged reading later means a stopped clock and not one that has
    // already run out.
    ASSERT_GT(clock.timeLeft, 10);
    game->PressKey(Key::Pause);
    game->StepFrames(2);
    ASSERT_TRUE(MenuShown());
    // Both readings are taken once the menu is up, so the frames in which the pause takes hold
    // don't count against it.
    const float timeLeft = clock.timeLeft;
    const std::vector<engine::Vec3> places = BugPlaces();
    // Two empty lists would compare equal and prove nothing about the bugs standing still.
    ASSERT_FALSE(places.empty());
    game->StepSeconds(5);
    EXPECT_EQ(clock.timeLeft, timeLeft);
    EXPECT_EQ(BugPlaces(), places);
    // Wall time goes on: half an hour in the pause menu gives the life back.
    game->clock().Advance(std::chrono::minutes(31));
    // The refill check is called directly while the game is still paused, after 31 minutes, one
    // more than the half hour a life takes.
    Save().VerifyIfLivesReset();
    EXPECT_EQ(Save().GetLifeCountRegular(), 3);

    game->PressKey(Key::Pause);
    game->StepFrames(3);
    EXPECT_FALSE(MenuShown());
    // Three frames are enough here, since any drop below the paused reading shows that the clock
    // runs again.
    EXPECT_LT(clock.timeLeft, timeLeft);
    EXPECT_NE(BugPlaces(), places);
}

TEST_F(PauseInPlay, LosingTheFocusOpensThePauseMenuWhichWaitsForThePlayer) {
    Open("Level_Campaign", WonUpTo(0));
    game->StepSeconds(1);
    game->SetWindowFocus(false);
    game->StepFrames(2);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(game->engine().sound().Muted());
    // The mute follows the window's focus both ways, but the pause doesn't: when the focus returns
    // the sound comes back while play stays stopped until Resume is pressed.
    game->SetWindowFocus(true);
    game->StepFrames(2);
    EXPECT_FALSE(game->engine().sound().Muted());
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(game->engine().IsPaused());
    Press("PauseResume");
    game->StepFrames(1);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(game->engine().IsPaused());
}

TEST_F(PauseInPlay, ThePauseButtonSettingsAndMenu) {
    Open("Level_Campaign", WonUpTo(0));
    game->StepSeconds(1);
    Press("BeastiaryOK");  // the first meeting's card, modal over the HUD
    game->StepSeconds(1);
    Press("PauseButton");
    EXPECT_TRUE(MenuShown());
    Press("PauseSettings");
    const auto* settings = game->Find<SettingsPanel>();
    EXPECT_TRUE(settings->IsOpen());
    Press("SettingsDone");
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(MenuShown());
    Press("PauseMenu");
    game->StepFrames(1);
    // Leaving through Menu has to lift the pause as well, or the level select screen would open
    // with the engine still paused.
    EXPECT_EQ(Screen(), "LevelSelectCanvas1");
    EXPECT_FALSE(game->engine().IsPaused());
}

TEST_F(PauseInPlay, TheBackKeyStillOpensTheQuitDialogOverThePause) {
    Open("Level_Campaign", WonUpTo(0));
    game->StepSeconds(1);
    game->PressKey(Key::Pause);
    game->StepFrames(2);
    game->PressKey(Key::Back);
    game->StepFrames(2);
    const auto* quit = game->Find<QuitPlayController>();
    EXPECT_TRUE(quit->quitCanvas->enabled);
    Press("QuitNo");
    EXPECT_FALSE(quit->quitCanvas->enabled);
    EXPECT_TRUE(MenuShown());
    // The dialog and the menu both want play stopped, so closing the upper one must not resume the
    // engine while the other is still shown.
    EXPECT_TRUE(game->engine().IsPaused());
}

// No pause menu is opened here, so the dialog alone has to hold the clock, and its No button has
// to let it go again.
TEST_F(PauseInPlay, TheQuitDialogStopsPlayBehindIt) {
    Open("Level_Hangry", MetTheOpeningBugs);
    game->StepSeconds(2);
    const Timer& clock = *game->Find<GameManager_Hangry>()->timer;
    game->PressKey(Key::Back);
    game->StepFrames(2);
    const float timeLeft = clock.timeLeft;
    game->StepSeconds(3);
    EXPECT_EQ(clock.timeLeft, timeLeft);
    Press("QuitNo");
    game->StepFrames(2);
    EXPECT_LT(clock.timeLeft, timeLeft);
}

}  // namespace
}  // namespace snaptongue::testing
