// The settings screen from the title menu: every row steps its setting, which is applied and
// stored at once, and shows the new value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/settings.h"
#include "engine/sound/sound.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/timer.h"
#include "game/play/game_manager_hangry.h"
#include "game/services/local_advertising.h"
#include "game/ui/notification_popup.h"
#include "game/ui/settings_panel.h"
#include "game/ui/sponsored_clip.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

using Row = SettingsPanel::Row;

// Each test begins with the settings panel already opened by its button on the title menu.
class SettingsScreen : public MenuGame {
  protected:
    void SetUp() override {
        MenuGame::SetUp();
        Open("Start");
        Press("SettingsButton");
    }
    SettingsPanel& Panel() const { return *game->Find<SettingsPanel>(); }
    // The row's enum value is the index into the panel's texts, so the order of the rows and that
    // of the texts have to agree.
    std::string Shown(Row row) const { return Panel().values[static_cast<int>(row)]->text; }
    engine::Settings& Stored() const { return game->engine().settings(); }
};

TEST_F(SettingsScreen, OpensFromTheTitleAndEachRowStepsItsSetting) {
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Shown(Row::MusicVolume), "100 %");
    Press("Music volume <");
    Press("Music volume <");
    // Each press moves the volume by 10: 100, 90, 80. The sound group gets the same value as a
    // fraction, 0.8.
    EXPECT_EQ(Stored().MusicVolume(), 80);
    EXPECT_FLOAT_EQ(game->engine().sound().GroupVolume(engine::SoundGroup::Music), 0.8f);
    EXPECT_EQ(Shown(Row::MusicVolume), "80 %");
    Press("Effects volume <");
    EXPECT_EQ(Stored().EffectsVolume(), 90);
    Press("Game speed <");
    EXPECT_FLOAT_EQ(game->engine().TimeScale(), 0.9f);
    Press("Full screen >");
    EXPECT_TRUE(Stored().Fullscreen());
    EXPECT_EQ(Shown(Row::Fullscreen), "On");
    Press("Vibration <");
    EXPECT_FALSE(Stored().Vibration());
    Press("Reduced motion >");
    EXPECT_TRUE(Stored().ReducedMotion());
    Press("Window size >");
    EXPECT_EQ(Shown(Row::WindowSize), "1600 x 900");
    // Checked before SettingsDone is pressed, which shows that the step itself stores the value
    // and closing the panel isn't needed for it.
    EXPECT_TRUE(game->engine().prefs().HasKey(engine::Settings::kMusicVolume));
    Press("SettingsDone");
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(SettingsScreen, StepsStopAtTheEndsOfTheirRanges) {
    // Twelve presses are more than the range has steps, so the surplus ones must leave the value
    // at its minimum. The music volume below starts at its maximum, where each press is a surplus
    // one.
    for (int i = 0; i < 12; ++i) Press("Game speed <");
    EXPECT_EQ(Stored().GameSpeed(), engine::Settings::kMinGameSpeed);
    for (int i = 0; i < 3; ++i) Press("Music volume >");
    EXPECT_EQ(Stored().MusicVolume(), 100);
}

TEST_F(SettingsScreen, TheWindowSizeStepsThroughTheListedShapes) {
    struct Case {
        int width, height, direction;
        const char* expected;
    };
    // A size that isn't listed steps to its neighbour in the chosen direction: 1300 x 800 goes
    // down to 1280 x 720 and up to 1600 x 900, and 800 x 600 goes up to the smallest shape. At
    // either end of the list a further step stays put, as with 2560 x 1080 going up and 1024 x 768
    // going down.
    const Case cases[] = {
        {1280, 720, 1, "1600 x 900"},   {1280, 720, -1, "1024 x 768"},
        {1300, 800, -1, "1280 x 720"},  {1300, 800, 1, "1600 x 900"},
        {2560, 1080, 1, "2560 x 1080"}, {800, 600, 1, "1024 x 768"},
        {1024, 768, -1, "1024 x 768"},
    };
    for (const Case& c : cases) {
        // The size is set directly because the buttons alone would never reach unlisted ones such
        // as 1300 x 800.
        Stored().SetWindowSize(c.width, c.height);
        Panel().Step(Row::WindowSize, c.direction);
        EXPECT_EQ(Shown(Row::WindowSize), c.expected)
            << c.width << "x" << c.height << " by " << c.direction;
    }
}

}  // namespace
}  // namespace snaptongue::testing

namespace snaptongue::testing {
namespace {

// The window sizes offered are those the display has room for, pressed from the title.
class WindowSizes : public MenuGame {};

TEST_F(WindowSizes, OnlyThoseThatFitTheDisplayAreOffered) {
    struct Case {
        int displayWidth, displayHeight;
        const char* presses;  // '>' and '<' on the window size row
        engine::Vec2 window;
    };
    // The steps start from 1280 x 720. On a 1920 x 1080 display ">>>" goes to 1600 x 900, then
    // 1920 x 1080, and the third press finds nothing larger that fits; ">><" comes back one step
    // to 1600 x 900.
    const Case cases[] = {
        {1280, 720, ">>", {1280, 720}},
        {1280, 720, "<", {1280, 720}},  // 1024 x 768 is too tall
        {1920, 1080, ">>>", {1920, 1080}},
        {1920, 1080, ">><", {1600, 900}},
        {2560, 1440, ">>>>", {2560, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.displayWidth) + " x " + std::to_string(c.displayHeight) +
                     " " + c.presses);
        Open("Start", {}, testsupport::HeadlessOptions().Display(c.displayWidth, c.displayHeight));
        Press("SettingsButton");
        for (const char* p = c.presses; *p; ++p)
            Press(*p == '>' ? "Window size >" : "Window size <");
        EXPECT_EQ(game->engine().settings().WindowSize(), c.window);
        // Each case opens its own game, so the last one is taken down by hand. The framework calls
        // TearDown once more after the loop, so it has to bear being run twice in a row.
        TearDown();
    }
}

}  // namespace
}  // namespace snaptongue::testing

namespace snaptongue::testing {
namespace {

// The game speed at half: play runs at half pace, while the splash, and a sponsored clip over a
// level, keep the wall clock's.
class HalfGameSpeed : public MenuGame {
  protected:
    // The speed is a percentage and is set after the scene has opened, so it has to act on a scene
    // that is already running.
    void OpenAtHalfSpeed(const std::string& scene) {
        Open(scene, MetTheOpeningBugs);
        game->engine().settings().SetGameSpeed(50);
    }
    // Counts real time at 60 frames a second whatever the game speed: 2.6 seconds are 156 frames.
    // Rounding keeps a product just under a whole number from losing a frame.
    void WallSeconds(double seconds) { game->StepFrames(std::llround(seconds * 60)); }
};

TEST_F(HalfGameSpeed, TheSplashTakesItsOwnTime) {
    OpenAtHalfSpeed("Load Splash");
    // At the game's pace only 1.3 seconds would have passed for the splash by now.
    WallSeconds(2.6);
    EXPECT_EQ(LastLoad(), "Start");
}

TEST_F(HalfGameSpeed, TheTimerModesClockRunsAtHalfPace) {
    OpenAtHalfSpeed("Level_Hangry");
    const Timer& clock = *game->Find<GameManager_Hangry>()->timer;
    const float before = clock.timeLeft;
    WallSeconds(2);
    // Two wall seconds at half speed take one second off the clock. The tolerance is a little over
    // two frames at that pace, each 1/120 of a second.
    EXPECT_NEAR(clock.timeLeft, before - 1, 0.02f);
}

TEST_F(HalfGameSpeed, ASponsoredClipInALevelPlaysInItsOwnTime) {
    OpenAtHalfSpeed("Level_Campaign");
    game->Find<NotificationPopup>()->TryPowerUps();
    // The clip's loading time is waited out in wall seconds with a tenth to spare; at half pace it
    // would not be ready for the press that follows.
    WallSeconds(LocalAdvertising::kLiveTiming.readySeconds + 0.1);
    Press("NotificationAd");
    const LocalAdvertising& service = *game->Find<SponsoredClip>()->service;
    // Makes sure the clip has really started, so that the phase checked at the end is reached by
    // playing through it.
    ASSERT_EQ(service.phase(), LocalAdvertising::Phase::Playing);
    WallSeconds(LocalAdvertising::kLiveTiming.clipSeconds + 0.1);
    EXPECT_EQ(service.phase(), LocalAdvertising::Phase::PlayedOut);
}

}  // namespace
}  // namespace snaptongue::testing
