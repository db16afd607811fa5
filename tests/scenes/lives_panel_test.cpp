// The lives panel of the menus: its count and countdown, the lives it credits, and the life
// button that only a ready video and missing lives make pressable.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_text.h"
#include "game/play/game_manager_hangry.h"
#include "game/progress/life_clock_text.h"
#include "game/save/date_time.h"
#include "game/services/advertising.h"
#include "game/ui/lives_display.h"
#include "game/ui/rewarded_ad_button.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// Checks the countdown's text, the crediting of lives as time passes, and when the life button can
// be pressed. The first test hands tick counts straight to the formatter; the others open a menu
// scene, most with a due time written into the save. LivesWithNextIn sets that time from the
// game's clock, tests move the clock with Advance, and StepSeconds then gives the panel frames in
// which to notice. Frames alone do not move the countdown.
TEST(LifeCountdown, MinutesAndSecondsUnderAnHourElseHoursAndMinutes) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    constexpr int64_t s = DateTime::kTicksPerSecond;
    // Fractions of a second are cut, not rounded, so 29:59.6 reads 29:59. Seconds are padded to
    // two digits, but minutes after an hour are not: 1 hour 5 minutes reads 1:5.
    const Case cases[] = {{29 * 60 * s + 59 * s + 6 * s / 10, "29:59"},
                          {4 * s / 10, "0:00"},
                          {9 * 60 * s + 5 * s, "9:05"},
                          {3600 * s + 5 * 60 * s, "1:5"},
                          {25 * 3600 * s + 30 * 60 * s, "1:30"},  // days are not shown
                          {0, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(FormatLifeCountdown(c.ticks), c.text) << c.ticks;
}

// A video service that never has a video.
class NoVideos final : public AdvertisingService {
  public:
    // Supported but never ready, so a button that stays shut under this service does so for want
    // of a video.
    bool IsSupported() const override { return true; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return false; }
    bool Show(const std::string&, Outcome) override { return false; }
};

class LivesPanel : public MenuGame {
  protected:
    std::string Count() const { return Text("LifeCount"); }
    std::string Timer() const { return Text("LifeTimer"); }
    std::string Text(const char* name) const {
        return game->FindEntity(name)->GetComponent<engine::UIText>()->text;
    }
    engine::UIButton& LifeButton() const {
        return *game->FindEntity("LifeButton")->GetComponent<engine::UIButton>();
    }
    // Lives down to `lives`, the next one due in `left` from the game's clock.
    Progress LivesWithNextIn(int lives, std::chrono::milliseconds left) {
        return [lives, left](AccessSaveData& s) {
            // A new save holds three lives, so asking for 2 adds -1 and asking for 0 adds -3.
            s.IncrementLifeCounts(lives - 3);
            // Multiplying before dividing keeps the milliseconds: 600 / 1000 would be 0 in whole
            // numbers. A negative `left` gives a due time in the past.
            const int64_t due = s.Now() + left.count() * DateTime::kTicksPerSecond / 1000;
            SaveData record = s.GetSaveData();
            // Now counts in UTC while the record keeps local time, hence the conversion.
            record.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(due);
            s.UpdateSaveData(record);
        };
    }
};

TEST_F(LivesPanel, FullLivesShowNoCountdownAndNoLifeButton) {
    Open("Start");
    game->StepSeconds(1.1);
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Timer(), "--:--");
    EXPECT_FALSE(LifeButton().interactable);
    EXPECT_FALSE(game->Find<LifeButtonEnabler>()->ShowButton());
}

TEST_F(LivesPanel, TheCountdownRunsFromTheDueTime) {
    Open("Start", LivesWithNextIn(2, minutes(29) + seconds(59) + milliseconds(600)));
    game->StepSeconds(0.15);
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Timer(), "29:59");
    // Takes 29:59.2 from 29:59.6, leaving 0.4 seconds: the text reads 0:00 though the life is not
    // due yet.
    game->clock().Advance(minutes(29) + seconds(59) + milliseconds(200));
    game->StepSeconds(0.15);
    EXPECT_EQ(Timer(), "0:00");
}

TEST_F(LivesPanel, ADueLifeIsCreditedAndShowsOnTheNextPass) {
    Open("LevelSelectCanvas1", LivesWithNextIn(2, seconds(1)));
    game->StepSeconds(0.15);
    game->clock().Advance(seconds(2));
    // One pass credits it and stops the countdown, the next shows the count.
    game->StepSeconds(0.1);
    EXPECT_EQ(Save().GetLifeCountRegular(), 3);
    // The third life fills the panel, so no further one is due and dashes replace the time.
    EXPECT_EQ(Timer(), "--:--");
    game->StepSeconds(0.1);
    EXPECT_EQ(Count(), "3");
}

TEST_F(LivesPanel, ALifeLongDueIsCreditedAndTheClockKeepsItsPhase) {
    Open("Start", LivesWithNextIn(1, -minutes(20)));
    game->StepSeconds(0.15);
    game->clock().Advance(seconds(1));
    game->StepSeconds(0.1);
    EXPECT_EQ(Save().GetLifeCountRegular(), 2);
    EXPECT_EQ(Count(), "2");
    // The next due time follows from the missed one, not from the moment of crediting. The life
    // was due 20 minutes ago and they come 30 minutes apart, so the next is 10 minutes off, less
    // the second advanced.
    EXPECT_EQ(Timer(), "9:59");
}

// A timer game lost with one life while the next is ten minutes overdue, no lives panel having
// looked since: the due life is credited first, so one is left, and the clock keeps its phase.
TEST_F(LivesPanel, ALossCreditsTheLifeDueBeforeItTakesOne) {
    Open("Level_Hangry", [this](AccessSaveData& s) {
        LivesWithNextIn(1, -minutes(10))(s);
        MetTheOpeningBugs(s);
    });
    game->StepSeconds(GameManager_Hangry::kStartSeconds + 1);
    ASSERT_EQ(game->Find<GameManager_Hangry>()->State(), GameManager_Hangry::PlayState::lost);
    EXPECT_TRUE(game->Logged("Increment life coins: -1"));
    EXPECT_EQ(Save().GetLifeCountRegular(), 1);
    EXPECT_EQ(Save().GetLifeResetTimeStamp().ToUtcTicks() - Save().Now(),
              20 * 60 * DateTime::kTicksPerSecond);
}

TEST_F(LivesPanel, AClockMovedBackShowsHoursAndMinutes) {
    // 65 minutes is more than the 30 between lives, so waiting alone never gives it. The 30
    // seconds are dropped from the text.
    Open("Start", LivesWithNextIn(2, minutes(65) + seconds(30)));
    game->StepSeconds(0.15);
    EXPECT_EQ(Timer(), "1:5");
}

TEST_F(LivesPanel, WithNoLivesTheGateRefusesWhileThePanelCountsDown) {
    Open("Start", LivesWithNextIn(0, minutes(12)));
    Press("HangryButton");
    EXPECT_EQ(Message(), "Out of lives");
    game->StepSeconds(0.15);
    EXPECT_EQ(Count(), "0");
    // Still exactly 12:00, since nothing has advanced the clock.
    EXPECT_EQ(Timer(), "12:00");
}

TEST_F(LivesPanel, TheLifeButtonNeedsMissingLivesAndAReadyVideo) {
    Open("Start", LivesWithNextIn(2, minutes(10)));
    // ShowButton already answers true for the missing life, while the button itself also waits for
    // the video.
    EXPECT_TRUE(game->Find<LifeButtonEnabler>()->ShowButton());
    EXPECT_FALSE(LifeButton().interactable) << "the first video is on its way";
    game->StepSeconds(1.1);
    EXPECT_TRUE(LifeButton().interactable);
    Save().IncrementLifeCounts(1);  // full again
    game->StepSeconds(1.1);
    EXPECT_FALSE(LifeButton().interactable);

    // A life is missing again, so only the swapped service can keep the button shut.
    Save().IncrementLifeCounts(-1);
    game->FindEntity("LifeButton")->GetComponent<RewardedAdButton>()->advertising =
        std::make_shared<NoVideos>();
    // Looking after every frame catches a button that opens even briefly between two checks.
    for (int frame = 0; frame < 150; ++frame) {  // the enabler's checks included
        game->StepFrames(1);
        ASSERT_FALSE(LifeButton().interactable) << "frame " << frame;
    }
}

}  // namespace
}  // namespace snaptongue::testing
