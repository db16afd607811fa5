/*
 * Checks which achievements a save earns, what they pay and how the award panel moves, in a
 * headless game holding one scene. Each test puts stars, kills or a timer result into the save,
 * then runs a campaign or Hangry check on the updater. The results are read back from the save's
 * won flags, the power-up counts and the panel's widgets. Nothing is awarded until a check runs,
 * so the order of saving and checking matters.
 */
#include <gtest/gtest.h>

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
#include "game/progress/achievement_updater.h"
#include "game/ui/canvas_slider.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

class Achievements : public ::testing::Test {
  protected:
    void SetUp() override {
        game = OneScene([&](engine::Scene& s) {
            // The save comes first because the panel builder takes its pointer.
            save = &s.CreateEntity("Save").AddComponent<AccessSaveData>();
            updater =
                &content::BuildAchievementPanel(s, save, nullptr, &content::BuildSoundEffects(s));
        });
        game->StepFrames(1);
    }
    void TearDown() override { game.reset(); }

    // Level `level` won: its stars saved, then the check, as the campaign controller does.
    void WinLevel(int level, int stars) {
        save->SetCurrentLevel(level);
        // A replay with fewer or equal stars leaves the saved count alone, so a win can run the
        // check without changing any stars.
        if (stars > save->GetStars(level)) save->SetStars(level, stars);
        updater->CheckForNewAchievements_Campaign();
    }
    // Numbers come out in ascending order, not in the order won, so expected lists must be sorted.
    std::vector<int> Won() const {
        std::vector<int> won;
        for (int n = 1; n <= AchievementUpdater::kAchievementCount; ++n)
            if (save->GetAchievementWon(n)) won.push_back(n);
        return won;
    }
    int PowerUps() const {
        return save->GetPowerUp_Hangry() + save->GetPowerUp_Swollen() + save->GetPowerUp_Freeze();
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    // Both pointers borrow components from the scene inside game and dangle once TearDown resets
    // it.
    AccessSaveData* save = nullptr;
    AchievementUpdater* updater = nullptr;
};

TEST_F(Achievements, TheFirstWinOfLevelOnePaysOneHangryOnce) {
    // Counts are compared with their starting values, so the test doesn't depend on a new save's
    // stock.
    const int hangry = save->GetPowerUp_Hangry();
    const int all = PowerUps();
    WinLevel(1, 1);
    EXPECT_EQ(Won(), std::vector<int>{1});
    EXPECT_TRUE(game->Logged("Achievement 1 won!!!"));
    EXPECT_EQ(save->GetPowerUp_Hangry(), hangry + 1);
    EXPECT_EQ(updater->achievementName->text, "Having a Fly Time");
    WinLevel(1, 3);
    EXPECT_EQ(Won(), std::vector<int>{1});
    // The total over all three kinds shows that neither win paid a Swollen or Freeze as well.
    EXPECT_EQ(PowerUps(), all + 1);
}

TEST_F(Achievements, ARangeCountsOnlyWithEveryLevelAtThreeStars) {
    for (int level = 1; level <= 19; ++level) save->SetStars(level, 3);
    WinLevel(20, 2);
    EXPECT_FALSE(save->GetAchievementWon(14));
    // Level 5 already has three stars, so this only repeats the check while level 20 still holds
    // two.
    WinLevel(5, 3);
    EXPECT_FALSE(save->GetAchievementWon(14));
    WinLevel(20, 3);
    EXPECT_TRUE(save->GetAchievementWon(14));
    EXPECT_EQ(updater->achievementName->text, "Big frog in a little pond");
}

TEST_F(Achievements, OneWinCanAwardItsLevelAndItsRange) {
    for (int level = 21; level <= 40; ++level) save->SetStars(level, 3);
    // Level 38 is already at three stars: the check alone awards 5 for the level and 15 for levels
    // 21 to 40.
    WinLevel(38, 3);
    EXPECT_EQ(Won(), (std::vector<int>{5, 15}));
    EXPECT_EQ(updater->achievementName->text, "a good altitude");  // the last award shows
}

TEST_F(Achievements, LifetimeKillsPayOneAchievementPerCheck) {
    save->IncrementBugKills(10001);
    // 10001 kills are enough for 6, 7 and 8, yet each check adds just one; the fourth finds none
    // left.
    const std::vector<std::vector<int>> afterEachCheck = {{6}, {6, 7}, {6, 7, 8}, {6, 7, 8}};
    for (const auto& expected : afterEachCheck) {
        updater->CheckForNewAchievements_Hangry();
        EXPECT_EQ(Won(), expected);
    }
}

TEST_F(Achievements, TimerResultsAwardEveryThresholdPassed) {
    save->SetHighestHangryWave(50);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_TRUE(Won().empty());
    // Unlike kills, a single check awards all three here: 50 earned nothing, 160 earns 19, 20 and
    // 21.
    save->SetHighestHangryWave(160);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_EQ(Won(), (std::vector<int>{19, 20, 21}));
}

TEST_F(Achievements, KillsAndATimerResultInOneCheckShowTheTimerOneLast) {
    save->IncrementBugKills(1001);
    save->SetHighestHangryWave(60);
    updater->CheckForNewAchievements_Hangry();
    EXPECT_EQ(Won(), (std::vector<int>{6, 19}));
    EXPECT_EQ(updater->achievementName->text, "Time Flies");
}

TEST_F(Achievements, ThePanelComesInThenTheIconFliesOffAndItLeaves) {
    WinLevel(1, 1);
    EXPECT_FALSE(updater->canvasSlider->IsVisible());
    game->StepSeconds(0.4);
    EXPECT_TRUE(updater->canvasSlider->IsVisible());
    EXPECT_EQ(game->SoundCount("achievement"), 1);
    EXPECT_TRUE(updater->startAnimationGoButton->enabled);

    updater->StartAnimation();
    EXPECT_FALSE(updater->startAnimationGoButton->enabled);
    game->StepSeconds(0.5);
    EXPECT_EQ(updater->plus1->text, "");
    // Half a second in, the icon is midway: scale near 0.5 and x near -320, with tolerances for
    // frame steps.
    EXPECT_NEAR(updater->iconWon->transform().LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(
        updater->iconWon->entity().GetComponent<engine::RectTransform>()->anchoredPosition.x,
        -640 * 0.5f, 40);
    // That makes 1.2 seconds since StartAnimation, by which time the panel must be gone.
    game->StepSeconds(0.7);
    EXPECT_FALSE(updater->canvasSlider->IsVisible());
}

}  // namespace
}  // namespace snaptongue::testing
