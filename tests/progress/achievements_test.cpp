/*
 * Tests how AchievementUpdater turns saved progress into awards, power-ups and a panel. The
 * fixture builds a one-scene game with a save component and the achievement panel, and both sides
 * meet in that save: a test writes stars, kills or a timer result, calls a check, then reads back
 * the awards, the power-ups and the name on the panel. The values must be written before the
 * check, because the check is what grants an award. One test walks a table of awards, and the last
 * one follows the panel through its animation in stepped time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/popups.h"
#include "content/sound_effects.h"
#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/progress/access_save_data.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/canvas_slider.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

class Achievements : public ::testing::Test {
  protected:
    void SetUp() override {
        game = OneScene([&](engine::Scene& s) {
            save = &s.CreateEntity("Save").AddComponent<AccessSaveData>();
            updater =
                &content::BuildAchievementPanel(s, save, nullptr, &content::BuildSoundEffects(s));
        });
        game->StepFrames(1);
    }
    // Destroys the scene that holds save and updater, so both pointers are stale until SetUp
    // assigns them again.
    void TearDown() override { game.reset(); }

    // Level `level` won: its stars saved, then the check, as the campaign controller does.
    void WinLevel(int level, int stars) {
        save->SetCurrentLevel(level);
        // A worse replay does not lower the record: with three stars saved, a two-star win writes
        // no stars, yet the check below still runs.
        if (stars > save->GetStars(level)) save->SetStars(level, stars);
        updater->CheckForNewAchievements_Campaign();
    }
    // Collects the numbers in ascending order, starting at 1, so tests can compare with a sorted
    // list whatever order the awards came in.
    std::vector<int> Won() const {
        std::vector<int> won;
        for (int n = 1; n <= AchievementUpdater::kAchievementCount; ++n)
            if (save->GetAchievementWon(n)) won.push_back(n);
        return won;
    }
    // Adds up the three kinds, so a single comparison shows that a check paid nothing of any kind.
    int PowerUps() const {
        return save->GetPowerUp_Hangry() + save->GetPowerUp_Swollen() + save->GetPowerUp_Freeze();
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    AccessSaveData* save = nullptr;
    AchievementUpdater* updater = nullptr;
};

TEST_F(Achievements, TheFirstWinOfLevelOnePaysOneHangryOnce) {
    const int hangry = save->GetPowerUp_Hangry();
    // Read before the first win: a total of all + 1 after both wins means that the second one paid
    // nothing.
    const int all = PowerUps();
    WinLevel(1, 1);
    EXPECT_EQ(Won(), std::vector<int>{1});
    EXPECT_TRUE(game->Logged("Achievement 1 won!!!"));
    EXPECT_EQ(save->GetPowerUp_Hangry(), hangry + 1);
    EXPECT_EQ(updater->achievementName->text, "Having a Fly Time");
    WinLevel(1, 3);
    EXPECT_EQ(Won(), std::vector<int>{1});
    EXPECT_EQ(PowerUps(), all + 1);
}

TEST_F(Achievements, ARangeCountsOnlyWithEveryLevelAtThreeStars) {
    // Leaves level 20 as the only one of levels 1 to 20 that can hold back award 14.
    for (int level = 1; level <= 19; ++level) save->SetStars(level, 3);
    WinLevel(20, 2);
    EXPECT_FALSE(save->GetAchievementWon(14));
    // Level 5 already has three stars, so this runs the check from inside the range while level 20
    // still holds two.
    WinLevel(5, 3);
    EXPECT_FALSE(save->GetAchievementWon(14));
    WinLevel(20, 3);
    EXPECT_TRUE(save->GetAchievementWon(14));
    EXPECT_EQ(updater->achievementName->text, "Big frog in a little pond");
}

TEST_F(Achievements, OneWinCanAwardItsLevelAndItsRange) {
    // Level 38 is the mark of award 5 and also lies in 21 to 40, the range of award 15, so a
    // single check grants both.
    for (int level = 21; level <= 40; ++level) save->SetStars(level, 3);
    WinLevel(38, 3);
    EXPECT_EQ(Won(), (std::vector<int>{5, 15}));
    EXPECT_EQ(updater->achievementName->text, "a good altitude");  // the last award shows
}

TEST_F(Achievements, LifetimeKillsPayOneAchievementPerCheck) {
    save->IncrementBugKills(10001);
    // 10001 kills pass the marks 1000, 5000 and 10000 at once, but a check grants just the next
    // one; the fourth check finds nothing left.
    const std::vector<std::vector<int>> afterEachCheck = {{6}, {6, 7}, {6, 7, 8}, {6, 7, 8}};
    for (const auto& expected : afterEachCheck) {
        updater->CheckForNewAchievements_Hangry();
        EXPECT_EQ(Won(), expected);
    }
}

TEST_F(Achievements, TimerResultsAwardEveryThresholdPassed) {
    // 50 is the mark of award 19, which must be passed and not merely reached.
    save->SetHighestHangryWave(50);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_TRUE(Won().empty());
    // 160 is past 50, 100 and 150 but short of 200. Unlike the kill awards, all three come in one
    // check.
    save->SetHighestHangryWave(160);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_EQ(Won(), (std::vector<int>{19, 20, 21}));
}

TEST_F(Achievements, KillsAndATimerResultInOneCheckShowTheTimerOneLast) {
    // One past the 1000 of award 6, while the 60 below is past the 50 of award 19. Both are
    // granted, and the panel keeps the name that was set last.
    save->IncrementBugKills(1001);
    save->SetHighestHangryWave(60);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_EQ(Won(), (std::vector<int>{6, 19}));
    EXPECT_EQ(updater->achievementName->text, "Time Flies");
}

// Every award as the list of achievements gives it: what earns it, checked just short of it
// and at it, and what it pays.
TEST_F(Achievements, EveryAwardAtItsMarkAndNotJustShortPaysItsReward) {
    using Reward = AchievementUpdater::Reward;
    // Level needs a win of that level, one star being enough. Range needs three stars on 20 levels
    // in a row. Kills and TimerBest need a number greater than the value.
    enum class Mark { Level, Range, Kills, TimerBest };
    struct Award {
        int number;
        Mark mark;
        int value;  // the level; the range's first level; the number to pass
        Reward reward;
    };
    const Award awards[] = {
        {1, Mark::Level, 1, Reward::Hangry},        {2, Mark::Level, 6, Reward::Hangry},
        {3, Mark::Level, 13, Reward::Swollen},      {4, Mark::Level, 25, Reward::Freeze},
        {5, Mark::Level, 38, Reward::Gold},         {6, Mark::Kills, 1000, Reward::Hangry},
        {7, Mark::Kills, 5000, Reward::Freeze},     {8, Mark::Kills, 10000, Reward::Gold},
        {9, Mark::Level, 10, Reward::Hangry},       {10, Mark::Level, 30, Reward::Freeze},
        {11, Mark::Level, 50, Reward::Swollen},     {12, Mark::Level, 70, Reward::Hangry},
        {13, Mark::Level, 90, Reward::Swollen},     {14, Mark::Range, 1, Reward::Hangry},
        {15, Mark::Range, 21, Reward::Swollen},     {16, Mark::Range, 41, Reward::Freeze},
        {17, Mark::Range, 61, Reward::Hangry},      {18, Mark::Range, 81, Reward::Gold},
        {19, Mark::TimerBest, 50, Reward::Hangry},  {20, Mark::TimerBest, 100, Reward::Swollen},
        {21, Mark::TimerBest, 150, Reward::Freeze}, {22, Mark::TimerBest, 200, Reward::Gold},
    };
    struct Pays {
        int hangry, swollen, freeze;
        const char* icon;
    };
    // Gold leaves the switch and pays one of each kind. A Reward that has no case here would get
    // that same answer.
    auto paysFor = [](Reward r) {
        switch (r) {
            case Reward::Hangry:
                return Pays{1, 0, 0, "powerup_hangry"};
            case Reward::Swollen:
                return Pays{0, 1, 0, "powerup_swollen"};
            case Reward::Freeze:
                return Pays{0, 0, 1, "powerup_freeze"};
            case Reward::Gold:
                break;
        }
        return Pays{1, 1, 1, "star_full"};
    };
    // Stops the test when the number of achievements and the number of rows differ, which the loop
    // alone would not notice.
    ASSERT_EQ(std::size(awards), size_t{AchievementUpdater::kAchievementCount});
    for (const Award& a : awards) {
        SCOPED_TRACE("achievement " + std::to_string(a.number));
        // gtest has already run SetUp for this test, so each row drops the current game and starts
        // a new one; stars and kills from one row must not count towards the next.
        TearDown();
        SetUp();
        // The lower kill and timer awards are in hand, so that only this one is at stake.
        for (int lower = a.mark == Mark::Kills ? 6 : 19; lower < a.number; ++lower)
            save->SetAchievementWon(lower);
        // For award 8 this is {6, 7} and for award 22 {19, 20, 21}. Level and Range rows are
        // numbered below 19, so the loop above adds nothing for them.
        const std::vector<int> before = Won();
        // Brings the save as near to the award as it can get without earning it. The winning step
        // further down builds on what this leaves in the save, so this must run first.
        const auto justShort = [&] {
            switch (a.mark) {
                case Mark::Level:
                    // The level after the mark, such as 2, 7 or 14. None of these is a mark in the
                    // table, so no other Level award can slip in.
                    WinLevel(a.value + 1, 1);
                    break;
                case Mark::Range:
                    // For the range starting at 21, levels 21 to 39 get three stars here and level
                    // 40 is then won with two.
                    for (int level = a.value; level < a.value + 19; ++level)
                        save->SetStars(level, 3);
                    WinLevel(a.value + 19, 2);
                    break;
                case Mark::Kills:
                    save->IncrementBugKills(a.value);
                    updater->CheckForNewAchievements_Hangry();
                    break;
                case Mark::TimerBest:
                    save->SetHighestHangryWave(a.value);
                    updater->CheckForNewAchievements_Hangry();
                    break;
            }
        };
        justShort();
        EXPECT_EQ(Won(), before);
        // Read after the short step, so the differences below measure just the one check that
        // follows.
        const int hangry = save->GetPowerUp_Hangry();
        const int swollen = save->GetPowerUp_Swollen();
        const int freeze = save->GetPowerUp_Freeze();
        switch (a.mark) {
            case Mark::Level:
                WinLevel(a.value, 1);
                break;
            case Mark::Range:
                // Raises the last level from two stars to three; justShort has already filled in
                // the other 19.
                WinLevel(a.value + 19, 3);
                break;
            case Mark::Kills:
                // Adds to the total from the short step, so 1000 becomes 1001. The timer result
                // below is set outright instead, for example from 50 to 51.
                save->IncrementBugKills(1);
                updater->CheckForNewAchievements_Hangry();
                break;
            case Mark::TimerBest:
                save->SetHighestHangryWave(a.value + 1);
                updater->CheckForNewAchievements_Hangry();
                break;
        }
        std::vector<int> after = before;
        // Keeps the list ascending to match Won(): {6, 7} becomes {6, 7, 8}.
        after.insert(std::upper_bound(after.begin(), after.end(), a.number), a.number);
        EXPECT_EQ(Won(), after);
        const Pays pays = paysFor(a.reward);
        EXPECT_EQ(save->GetPowerUp_Hangry() - hangry, pays.hangry);
        EXPECT_EQ(save->GetPowerUp_Swollen() - swollen, pays.swollen);
        EXPECT_EQ(save->GetPowerUp_Freeze() - freeze, pays.freeze);
        EXPECT_EQ(updater->iconWon->sprite.image->name(), pays.icon);
        EXPECT_EQ(updater->achievementName->text, AchievementUpdater::AchievementName(a.number));
        // The counts above show what was really paid; this checks that the reward the class
        // reports agrees with it.
        EXPECT_EQ(AchievementUpdater::RewardOf(a.number), a.reward);
    }
}

TEST_F(Achievements, ThePanelComesInThenTheIconFliesOffAndItLeaves) {
    WinLevel(1, 1);
    // The win does not bring the panel into view at once; it is there once 0.4 seconds have been
    // stepped.
    EXPECT_FALSE(updater->canvasSlider->IsVisible());
    game->StepSeconds(0.4);
    EXPECT_TRUE(updater->canvasSlider->IsVisible());
    EXPECT_EQ(game->SoundCount("achievement"), 1);
    EXPECT_TRUE(updater->startAnimationGoButton->enabled);

    updater->StartAnimation();
    EXPECT_FALSE(updater->startAnimationGoButton->enabled);
    // Looks at the icon in mid-flight: about half size, and at an x of about -320, where anything
    // from -360 to -280 passes.
    game->StepSeconds(0.5);
    EXPECT_EQ(updater->plus1->text, "");
    EXPECT_NEAR(updater->iconWon->transform().LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(
        updater->iconWon->entity().GetComponent<engine::RectTransform>()->anchoredPosition.x,
        -640 * 0.5f, 40);
    // This makes 1.2 seconds since StartAnimation, by which time the panel has gone again.
    game->StepSeconds(0.7);
    EXPECT_FALSE(updater->canvasSlider->IsVisible());
}

}  // namespace
}  // namespace snaptongue::testing
