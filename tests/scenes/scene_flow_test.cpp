// The moves between the game's screens, through real scenes and real presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/platform.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/music_player.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/quit_play_controller.h"
#include "game/ui/popup_load_image.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

// Moves through the game's screens by pressing buttons or by calling the scene's controllers, then
// checks which screen is up, what the save holds and how many loads were asked for. Each test
// opens a scene, often with an edited save that sets levels won, lives or tutorials, and acts from
// there. A load is applied at the end of a frame, so tests that call a controller directly step at
// least one frame before they look. Loops that open a new game on each pass end it with TearDown.
// Gate needs a LevelLifeController in the open scene.
class SceneFlow : public MenuGame {
  protected:
    LevelLifeController& Gate() const { return *game->Find<LevelLifeController>(); }
};

TEST_F(SceneFlow, TheSplashLoadsStartOnTheFirstFrameAfterTwoAndAHalfSecondsAtAnyFrameRate) {
    // 2.5 s is a whole number of frames at 1/30 (75 of them) but not at 0.07, where frame 35 ends
    // at 2.45 and frame 36 at 2.52.
    for (const float dt : {1 / 30.0f, 1 / 60.0f, 1 / 144.0f, 0.07f}) {
        Open("Load Splash", {}, testsupport::HeadlessOptions().FrameTime(dt));
        // Stays at -1 if Start does not come up within 4 s; the loop then ends and the check below
        // fails, instead of the test hanging.
        double startedAt = -1;
        while (startedAt < 0 && game->engine().time().now < 4) {
            game->StepFrames(1);
            if (Screen() == "Start") startedAt = game->engine().time().now;
        }
        // The load is asked for in the frame that passes 2.5 s and applied at its end.
        EXPECT_GE(startedAt, 2.5 - 1e-4) << "dt " << dt;
        // The frame before must still lie short of 2.5 s, which rules out a load that comes a
        // frame late: at 0.07 that is 2.52 - 0.07 = 2.45.
        EXPECT_LT(startedAt - dt, 2.5 + 1e-4) << "dt " << dt;
        TearDown();
    }
}

TEST_F(SceneFlow, TheSplashFadesInFromBlackAndOutToBlack) {
    Open("Load Splash");
    const auto* black = game->FindEntity("BlackBox")->GetComponent<engine::UIImage>();
    struct Moment {
        double at;
        float alpha;
    };
    // Opaque at first, clear from 0.5 s, darkening from 2.0 s, black at 2.5 s.
    for (const Moment& m : {Moment{0.25, 0.5f}, Moment{1.0, 0}, Moment{2.25, 0.5f}}) {
        // The moments are counted from the start of the game, so each step covers just the time
        // still missing.
        game->StepSeconds(m.at - game->engine().time().now);
        // 0.25 s is half way through the first fade and 2.25 s half way through the last. Over
        // half a second the alpha moves about 0.033 in a 1/60 s frame, which the tolerance of 0.04
        // covers.
        EXPECT_NEAR(black->color.a, m.alpha, 0.04) << "at " << m.at;
    }
}

TEST_F(SceneFlow, ANewPlayerGoesFromTheTitleThroughTheLevelSelectToTheTutorial) {
    Open("Start");
    Press("PlayButton");
    EXPECT_EQ(Screen(), "LevelSelectCanvas1");
    Press("Level 1");
    EXPECT_EQ(Screen(), "Level_Campaign_Tutorial");
    EXPECT_EQ(Save().GetCurrentLevel(), 1);
}

TEST_F(SceneFlow, WithoutLivesEveryWayIntoPlayShowsOutOfLivesAndLoadsNothing) {
    Open("Start", [](AccessSaveData& s) {
        WonUpTo(3)(s);
        // Takes away all three starting lives.
        s.IncrementLifeCounts(-3);
    });
    const size_t before = Loads();
    Press("HangryButton");
    EXPECT_EQ(Message(), "Out of lives");
    EXPECT_EQ(Loads(), before);
    Press("NotificationOK");
    // Looking at the levels needs no life; starting one does.
    Press("PlayButton");
    ASSERT_EQ(Screen(), "LevelSelectCanvas1");
    // Counted anew, because opening the level select was a load itself.
    const size_t onPage = Loads();
    Press("Level 2");
    EXPECT_EQ(Message(), "Out of lives");
    for (const char* option : {"hangry", "replay", "next", "back", ""}) {
        // Calls the gate directly, so options without a button on this page are tried as well,
        // even an empty one.
        Gate().LevelSelectButtonPress(std::string(option));
        EXPECT_EQ(Message(), "Out of lives") << option;
    }
    // Gives a load that was asked for by mistake the time to be applied before the count is
    // compared.
    game->StepFrames(2);
    EXPECT_EQ(Loads(), onPage);
    EXPECT_EQ(Screen(), "LevelSelectCanvas1");

    // One life is the only change before the same button is pressed again, and this time it leads
    // into play.
    Save().IncrementLifeCounts(1);
    Press("NotificationOK");
    Press("Level 2");
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 2);
}

TEST_F(SceneFlow, NextOnLevelTwentyShowsTheFirstTransitionOnceThenLevelTwentyOne) {
    Open("Level_Campaign", [](AccessSaveData& s) {
        WonUpTo(20)(s);
        s.SetCurrentLevel(20);
    });
    Gate().LevelSelectButtonPress(std::string("next"));
    game->StepFrames(1);
    EXPECT_EQ(Screen(), "Transition Biome 1");
    // The transition does not move the player on: the level stays 20 until level 21 is really
    // started.
    EXPECT_EQ(Save().GetCurrentLevel(), 20);
    // Just past the length of the transition, which then opens the page that holds level 21.
    game->StepSeconds(5.1);
    ASSERT_EQ(Screen(), "LevelSelectCanvas2");
    Press("Level 21");
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 21);

    // Shown once: the same way again goes straight on.
    Save().SetCurrentLevel(20);
    Gate().LevelSelectButtonPress(std::string("next"));
    game->StepFrames(1);
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 21);
}

TEST_F(SceneFlow, LevelButtonFortyOneWaitsForTheSecondTransition) {
    Open("LevelSelectCanvas3", [](AccessSaveData& s) {
        WonUpTo(40)(s);
        s.SetCurrentLevel(40);
    });
    // The first press is spent on the transition, which returns to this page, and the second one
    // starts the level.
    Press("Level 41");
    EXPECT_EQ(Screen(), "Transition Biome 2");
    EXPECT_EQ(Save().GetCurrentLevel(), 40);
    game->StepSeconds(5.1);
    ASSERT_EQ(Screen(), "LevelSelectCanvas3");
    Press("Level 41");
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 41);
}

TEST_F(SceneFlow, AnyLevelButtonBeforeTheCampaignTutorialLeadsToIt) {
    Open("LevelSelectCanvas1", [](AccessSaveData& s) {
        WonUpTo(8)(s);
        // With eight levels won, level 7 is open to the player, so it is the cleared tutorial flag
        // that sends the press elsewhere.
        s.SetTutorialComplete_Campaign(false);
        s.SetCurrentLevel(3);
    });
    Press("Level 7");
    EXPECT_EQ(Screen(), "Level_Campaign_Tutorial");
    // The pressed level is not stored when the tutorial takes its place.
    EXPECT_EQ(Save().GetCurrentLevel(), 3);
}

TEST_F(SceneFlow, ReplayPlaysTheTimerModeAgainFromItAndTheCampaignFromATutorial) {
    // Pairs of the scene to replay from and the scene expected. The middle one is the least
    // obvious: a tutorial of the timer mode leads to the campaign.
    const std::pair<const char*, const char*> cases[] = {
        {"Level_Hangry", "Level_Hangry"},
        {"Level_Hangry_Tutorial Tap", "Level_Campaign"},
        {"Level_Campaign_Tutorial", "Level_Campaign"}};
    for (const auto& [from, to] : cases) {
        Open(from);
        Gate().LevelSelectButtonPress(std::string("replay"));
        game->StepFrames(1);
        EXPECT_EQ(Screen(), to) << from;
        EXPECT_EQ(Save().GetCurrentLevel(), 1) << from;
        TearDown();
    }
}

// The music fades out for a timer game, and stays out when the game is played again.
TEST_F(SceneFlow, ATimerGamePlayedAgainKeepsTheMusicSilent) {
    Open("Start", [](AccessSaveData& s) {
        MetTheOpeningBugs(s);
        // With the tap tutorial done, the title's button goes straight to the timer game.
        s.SetTutorialComplete_Timer_Tap(true);
    });
    // The music must be heard first, or the silence checked later would prove nothing.
    ASSERT_GT(MusicPlayer::Live()->myAudio->Volume(), 0);
    Press("HangryButton");
    ASSERT_EQ(Screen(), "Level_Hangry");
    for (int game_ = 1; game_ <= 2; ++game_) {
        SCOPED_TRACE("game " + std::to_string(game_));
        // Runs through the start of the game and 2 s more, which leaves the fade time to finish.
        game->StepSeconds(GameManager_Hangry::kStartSeconds + 2);
        EXPECT_FLOAT_EQ(MusicPlayer::Live()->myAudio->Volume(), 0);
        // The second pass does not replay; it checks that the new game is silent too.
        if (game_ == 1) {
            Press("ReplayButton");
            ASSERT_EQ(Screen(), "Level_Hangry");
        }
    }
}

// The title's choice of aim for the timer mode: it shows the saved method and flips it.
TEST_F(SceneFlow, TheTitlesAimButtonShowsAndFlipsTheSavedMethod) {
    Open("Start");
    // Finds the label again on each call, so every check reads the text as it is then.
    const auto label = [&] {
        return game->FindEntity("AimButton")->GetComponentInChildren<engine::UIText>()->text;
    };
    EXPECT_EQ(label(), "Aim: Tap");  // a new player's
    EXPECT_FALSE(Save().GetClickMethod());
    Press("AimButton");
    EXPECT_EQ(label(), "Aim: Throw");
    EXPECT_TRUE(Save().GetClickMethod());
    Press("AimButton");
    EXPECT_EQ(label(), "Aim: Tap");
    EXPECT_FALSE(Save().GetClickMethod());
}

TEST_F(SceneFlow, TheMenuOfAResultGoesToThePageOfTheLevelAndTheTitleToThatOfTheSavedBiome) {
    Open("Level_Campaign", [](AccessSaveData& s) {
        // Level 27 and biome 4 belong to different pages, 2 and 4, so each route shows which of
        // the two values it goes by.
        WonUpTo(30)(s);
        s.SetCurrentLevel(27);
        s.SetHangryBiome(4);
    });
    game->Find<LevelManager>()->LevelSelectCanvas_Load();
    game->StepFrames(1);
    EXPECT_EQ(Screen(), "LevelSelectCanvas2");
    Press("MenuButton");
    ASSERT_EQ(Screen(), "Start");
    Press("PlayButton");
    EXPECT_EQ(Screen(), "LevelSelectCanvas4");
}

TEST_F(SceneFlow, TheBackKeyAsksBeforeQuittingExceptOnApplePlayers) {
    Open("Start");
    const auto* dialog = game->Find<QuitPlayController>();
    game->PressKey(engine::Key::Back);
    game->StepFrames(1);
    EXPECT_TRUE(dialog->quitCanvas->enabled);
    // A second press must not close the dialog or quit the game.
    game->PressKey(engine::Key::Back);  // again: nothing changes
    game->StepFrames(1);
    EXPECT_TRUE(dialog->quitCanvas->enabled);
    Press("QuitNo");
    EXPECT_FALSE(dialog->quitCanvas->enabled);
    EXPECT_FALSE(game->engine().QuitRequested());
    game->PressKey(engine::Key::Back);
    game->StepFrames(1);
    Press("QuitYes");
    EXPECT_TRUE(game->Logged("Quit requested for: Start"));
    EXPECT_TRUE(game->engine().QuitRequested());
    TearDown();

    for (const engine::Platform apple :
         {engine::Platform::IPhonePlayer, engine::Platform::IPadPlayer,
          engine::Platform::OSXPlayer}) {
        Open("Level_Campaign", {}, testsupport::HeadlessOptions().OnPlatform(apple));
        game->PressKey(engine::Key::Back);
        game->StepFrames(2);
        // The controller is there on these platforms too; its dialog just stays closed.
        EXPECT_FALSE(game->Find<QuitPlayController>()->quitCanvas->enabled);
        TearDown();
    }
}

TEST_F(SceneFlow, InPlayTheQuitDialogLeadsBackToTheLevelSelectAndItsPressesNeverThrow) {
    Open("Level_Campaign", [](AccessSaveData& s) {
        WonUpTo(4)(s);
        s.SetCurrentLevel(5);
    });
    game->PressKey(engine::Key::Back);
    game->StepFrames(1);
    Press("QuitNo");
    game->StepFrames(2);
    // The press on the dialog lands on the play field as well, and two frames have passed in which
    // a throw would have been counted.
    EXPECT_EQ(game->Find<GameManager_Campaign>()->TongueAttempts(), 0);
    game->PressKey(engine::Key::Back);
    game->StepFrames(1);
    Press("QuitMenu");
    EXPECT_EQ(Screen(), "LevelSelectCanvas1");
}

TEST_F(SceneFlow, EachOfTheTransitionsThreeSoundsPlaysOnceAlsoOverLongFrames) {
    // A frame of 1.6 s can run past several sound cues at once; each must still play, and just
    // once.
    for (const float dt : {1 / 60.0f, 1.6f}) {
        Open("Transition Biome 2", {}, testsupport::HeadlessOptions().FrameTime(dt));
        game->StepSeconds(4.9);
        for (const char* clip : {"transition_start", "frog_drop", "boss_bug", "sign_drop"})
            EXPECT_EQ(game->SoundCount(clip), 1) << clip << " at dt " << dt;
        // The added dt makes sure of one more whole frame, since 0.2 s is only a fraction of a 1.6
        // s one.
        game->StepSeconds(0.2 + dt);
        EXPECT_EQ(Screen(), "LevelSelectCanvas3");
        TearDown();
    }
}

TEST_F(SceneFlow, AScreenTheGameDoesNotHaveLeavesThePlayerWhereTheyAre) {
    Open("Start");
    auto* levels = game->Find<LevelManager>();
    levels->LoadLevel("LevelSelectCanvas9");
    game->StepFrames(2);
    EXPECT_EQ(Screen(), "Start");
    EXPECT_TRUE(game->Logged("Scene not found: LevelSelectCanvas9; staying in Start"));
    // The loading picture must not stay over a screen that is not being left.
    EXPECT_FALSE(levels->popup_LoadImage->notificationCanvas->enabled);
    Press("PlayButton");  // the screen still answers
    EXPECT_EQ(Screen(), "LevelSelectCanvas1");
}

TEST_F(SceneFlow, TheEndingGoesBackToTheTitleByItsButtonOrAfterAWhile) {
    Open("Transition end of game", WonUpTo(100));
    Press("MenuButton");
    EXPECT_EQ(Screen(), "Start");
    Open("Transition end of game", WonUpTo(100));
    // No button is pressed this time; 46 s is past the wait after which the ending leaves by
    // itself.
    game->StepSeconds(46);
    EXPECT_EQ(Screen(), "Start");
}

}  // namespace
}  // namespace snaptongue::testing
