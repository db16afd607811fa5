// Real campaign levels played through the pointer in the authored "Level_Campaign" scene.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/audio_source.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/power_up_controller.h"
#include "game/progress/access_save_data.h"
#include "game/services/analytics.h"
#include "tests/campaign/scripted_campaign.h"

namespace {

using campaigntest::ScriptedRun;
using campaigntest::ThrowPlanner;
using snaptongue::AccessSaveData;
using snaptongue::AnalyticsValues;

constexpr uint64_t kSeed = 11;
// The first-meeting card slides in from the first frame; its OK button is pressed once it is
// in place, and the card has slid away a little later.
constexpr int64_t kCardTap = 40;
constexpr int64_t kCardGone = 49;

snaptongue::SaveData AtLevel(int level) {
    snaptongue::SaveData record;
    record.current_level = level;
    record.bug_Tutorial.fill(true);
    record.showBiomeTransition.fill(true);
    return record;
}

// How often the scene's sound-effect player played a bug's sound key.
int BugSoundCount(ScriptedRun& run, std::string_view key) {
    const auto& fx = *run.game().Find<snaptongue::AudioSoundFX>();
    return run.game().SoundCount(
        fx.bug_Specific.at(*snaptongue::AudioSoundFX::BugSoundIndex(key))->clip->name());
}

const snaptongue::AnalyticsEvent* Event(ScriptedRun& run, const std::string& name) {
    for (const auto& e : run.game().Find<snaptongue::Analytics>()->Local()->Events()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// The frame after the last planned input with the tongue back at rest.
int64_t AfterLastThrow(ThrowPlanner& plan) {
    return plan.RestFrom(plan.script.back().frame + 1);
}

TEST(CampaignEndToEnd, LevelOneIsWonWithThreeStarsByTwoAimedThrows) {
    ThrowPlanner plan(std::nullopt, kSeed);  // a new player: level 1 with its card
    plan.Tap("BeastiaryOK", kCardTap);
    ASSERT_TRUE(plan.PlanHit(kCardGone));
    ASSERT_TRUE(plan.PlanHit(AfterLastThrow(plan)));

    ScriptedRun run = plan.Replay();
    run.StepTo(AfterLastThrow(plan) + 2);
    EXPECT_TRUE(run.game().Logged("Current Level Won: 1"));
    const snaptongue::SaveData& saved = AccessSaveData::SharedCopy();
    EXPECT_EQ(saved.stars_per_level[1], 3);
    EXPECT_EQ(saved.starBank, 3);
    EXPECT_EQ(saved.bugKills, 2);
    const snaptongue::AnalyticsEvent* win = Event(run, "Campaign Win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->values, (AnalyticsValues{{"Current Level", int64_t{1}},
                                            {"Stars Won", int64_t{3}},
                                            {"Tongues Remaining", int64_t{5}}}));
    run.StepTo(run.Frame() + 30);
    EXPECT_EQ(run.game().SoundCount("stars_3"), 1);
}

TEST(CampaignEndToEnd, LevelOneIsLostWhenSevenThrowsMiss) {
    ThrowPlanner plan(std::nullopt, kSeed);
    plan.Tap("BeastiaryOK", kCardTap);
    int64_t next = kCardGone;
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(plan.PlanMiss(next)) << "throw " << i + 1;
        next = AfterLastThrow(plan);
    }

    ScriptedRun run = plan.Replay();
    run.StepTo(next - 1);
    EXPECT_EQ(Event(run, "Campaign Lose"), nullptr);  // the seventh throw is still out
    run.StepTo(next + 2);
    const snaptongue::AnalyticsEvent* lose = Event(run, "Campaign Lose");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->values,
              (AnalyticsValues{{"Current Level", int64_t{1}}, {"Bugs Remaining", int64_t{2}}}));
    EXPECT_TRUE(run.game().Logged("Current Level Fail: 1"));
    const snaptongue::SaveData& saved = AccessSaveData::SharedCopy();
    EXPECT_EQ(saved.life_count_regular, 2);
    EXPECT_EQ(saved.bugKills, 0);
    EXPECT_EQ(saved.stars_per_level[1], 0);
    EXPECT_EQ(Event(run, "Campaign Win"), nullptr);
}

TEST(CampaignEndToEnd, LevelZeroIsWonAtOnce) {
    ScriptedRun run({}, AtLevel(0), kSeed);
    run.StepTo(2);
    EXPECT_TRUE(run.game().Logged("Current Level Won: 0"));
    const snaptongue::AnalyticsEvent* win = Event(run, "Campaign Win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->values, (AnalyticsValues{{"Current Level", int64_t{0}},
                                            {"Stars Won", int64_t{3}},
                                            {"Tongues Remaining", int64_t{0}}}));
    EXPECT_EQ(AccessSaveData::SharedCopy().stars_per_level[0], 3);
}

// Any value a save file holds plays without overflow (the sanitizers abort on one): the level
// number at either end of the range, and a win over counts at their ends.
TEST(CampaignEndToEnd, SavedValuesAtTheEndsOfTheRangePlayWithoutOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    for (const int32_t level : {kMax, kMin}) {
        ScriptedRun run({}, AtLevel(level), kSeed);
        run.StepTo(120);
        EXPECT_EQ(AccessSaveData::SharedCopy().current_level, level);
    }
    snaptongue::SaveData record = AtLevel(0);
    record.stars_per_level.fill(kMin);
    record.starBank = kMax;
    record.bugKills = kMax;
    ScriptedRun run({}, record, kSeed);
    run.StepTo(2);
    ASSERT_TRUE(run.game().Logged("Current Level Won: 0"));
    const snaptongue::SaveData& saved = AccessSaveData::SharedCopy();
    EXPECT_EQ(saved.stars_per_level[0], 3) << "a negative count is taken as none";
    EXPECT_EQ(saved.starBank, kMax);
    EXPECT_EQ(saved.bugKills, kMax);
}

// Frames of one throw in each state, from its release on.
struct ThrowFrames {
    int shooting = 0;
    int recoiling = 0;
};

ThrowFrames MeasureThrow(ScriptedRun& run, int64_t releaseFrame) {
    using State = snaptongue::Tongue::ETongueState;
    run.StepTo(releaseFrame);
    ThrowFrames frames;
    while (!run.tongue().IsTongueRecoiled() || frames.shooting == 0) {
        run.StepTo(run.Frame() + 1);
        (run.tongue().TongueState() == State::shooting ? frames.shooting : frames.recoiling) += 1;
        if (frames.shooting + frames.recoiling > 300) break;
    }
    frames.recoiling -= 1;  // the frame it came to rest in
    return frames;
}

TEST(CampaignEndToEnd, EatingTheHangryBugSpeedsTheTongueUpForSevenSeconds) {
    ThrowPlanner plan(AtLevel(6), kSeed);  // fifteen regular bugs and one Hangry bug
    plan.Tap("BeastiaryOK", kCardTap);
    ASSERT_TRUE(plan.PlanHit(kCardGone, "bug_Hangry"));
    const int64_t killThrowRelease = plan.script.back().frame;
    ASSERT_TRUE(plan.PlanMiss(AfterLastThrow(plan)));
    const int64_t fastRelease = plan.script.back().frame;

    ScriptedRun run = plan.Replay();
    run.StepTo(killThrowRelease);
    const snaptongue::Tongue& tongue = run.tongue();
    const float dt = run.game().engine().time().deltaTime;
    auto& powerUps = *run.game().Find<snaptongue::PowerUpController>();
    EXPECT_EQ(powerUps.tongueSpeed, 1);
    while (powerUps.tongueSpeed == 1 && run.Frame() < killThrowRelease + 60)
        run.StepTo(run.Frame() + 1);
    const int64_t killFrame = run.Frame();
    ASSERT_EQ(powerUps.tongueSpeed, 3);
    EXPECT_EQ(BugSoundCount(run, "hangryfly"), 1);

    // Stretch, hold and recoil take a third of their times: the clock still starts at
    // −0.4 × D, the stretch ends at D / 3 and the hold lasts waitTime / 3.
    const float D = tongue.shootDurationStart;
    const ThrowFrames fast = MeasureThrow(run, fastRelease);
    EXPECT_NEAR(fast.shooting, (0.4f * D + D / 3 + tongue.waitTime / 3) / dt, 1.0);
    EXPECT_NEAR(fast.recoiling, tongue.recoilDurationStart / 3 / dt, 1.0);
    EXPECT_LT(run.Frame(), killFrame + 7 / dt);

    // Seven seconds after the kill the tongue is back to its own speed.
    run.StepTo(killFrame + static_cast<int64_t>(6.9f / dt));
    EXPECT_EQ(powerUps.tongueSpeed, 3);
    run.StepTo(killFrame + static_cast<int64_t>(7.1f / dt));
    EXPECT_EQ(powerUps.tongueSpeed, 1);
}

}  // namespace
