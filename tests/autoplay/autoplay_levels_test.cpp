// The autoplayer plays real levels to their end, and the campaign judges its games as it
// judges a person's: the same end checks on the same counters.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/session.h"
#include "game/play/campaign_levels.h"
#include "game/play/campaign_rules.h"

namespace snaptongue::app {
namespace {

class AutoplayedLevel : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayedLevel, EndsJudgedByTheRules) {
    const int level = GetParam();
    SessionPlan plan;
    plan.config.backend = engine::BackendKind::Headless;
    plan.config.seed = 7;
    plan.config.logToStderr = false;
    plan.level = level;
    plan.autoplay = true;
    const SessionResult game = RunSession(plan);
    const PlaySummary& play = game.play;
    ASSERT_TRUE(IsDecided(play)) << play.state << " after " << game.seconds << " s";
    EXPECT_LT(game.seconds, kAutoplayGameSecondsLimit);
    EXPECT_EQ(play.level, level);

    const CampaignLevel* entry = FindCampaignLevel(level);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(play.allowance, play.spawned + entry->bonusTongueAttempts);  // one weight a bug
    EXPECT_LE(play.throws, play.allowance);
    if (play.state == "won") {
        EXPECT_EQ(play.killed, play.spawned);
        EXPECT_EQ(play.alive, 0);
        EXPECT_EQ(play.stars,
                  StarsForThrows(play.throws, play.allowance - entry->lessThanTotal_3star,
                                 play.allowance - entry->lessThanTotal_2star));
    } else {
        EXPECT_EQ(play.throws, play.allowance);
        EXPECT_GT(play.alive, 0);
        EXPECT_EQ(play.stars, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, AutoplayedLevel, ::testing::Values(1, 2, 3));

// The window's shape changes where the panels and the aiming box are on the screen, not the
// autoplayer's game: it wins level 2 in a small, a 4:3 and a very wide window as in the default
// one (AutoplayedLevel above).
TEST(AutoplayedLevelTwo, IsWonAtEveryShapeOfWindow) {
    for (const auto& [width, height] : {std::pair{640, 360}, {800, 600}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        SessionPlan plan;
        plan.config.backend = engine::BackendKind::Headless;
        plan.config.seed = 7;
        plan.config.logToStderr = false;
        plan.config.width = width;
        plan.config.height = height;
        plan.level = 2;
        plan.autoplay = true;
        const SessionResult game = RunSession(plan);
        EXPECT_EQ(game.play.state, "won") << game.seconds << " s";
    }
}

}  // namespace
}  // namespace snaptongue::app
