// The developer scene "Swarm": the yardstick's workload, kept up by the game's own parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/scene_table.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "tests/support/headless_game.h"

namespace {

using namespace snaptongue;

TEST(Swarm, TheTongueKeepsEatingAndTheFieldStaysFull) {
    testsupport::HeadlessGame game(content::BuildSceneTable(), "Swarm",
                                   testsupport::HeadlessOptions().Seed(1));
    game.StepFrames(1);
    EXPECT_EQ(game.scene().FindObjectsOfType<Bug_Regular>().size(), 150u);
    auto* tongue = game.Find<Tongue>();
    int throws = 0;
    bool wasAtRest = true;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        game.StepFrames(1);
        throws += wasAtRest && !tongue->IsTongueRecoiled();
        wasAtRest = tongue->IsTongueRecoiled();
    }
    // A throw a second at least: 0.4 s out, 0.1 s held, 0.4 s back, 0.1 s of rest and two frames
    // of the finger (a catch pulls it back sooner).
    EXPECT_GE(throws, 19);
    const auto* stats = game.Find<BugStats>();
    EXPECT_GT(stats->GetBugsKilled(), 10);
    EXPECT_EQ(stats->GetBugCount(), 150);
    EXPECT_EQ(game.scene().FindObjectsOfType<Bug_Regular>().size(), 150u);
}

// SWARM_BUGS sizes the swarm, as it does the yardstick's; a bad count is said and the standard
// one kept.
TEST(Swarm, TakesItsBugCountFromTheEnvironment) {
    struct Case {
        const char* value;
        size_t bugs;
        bool warned;
    };
    for (const Case& c : {Case{"600", 600, false}, Case{"1", 1, false}, Case{"0", 150, true},
                          Case{"12x", 150, true}, Case{"", 150, true}, Case{"100001", 150, true}}) {
        SCOPED_TRACE(c.value);
        setenv("SWARM_BUGS", c.value, 1);
        testsupport::HeadlessGame game(content::BuildSceneTable(), "Swarm",
                                       testsupport::HeadlessOptions().Seed(1));
        unsetenv("SWARM_BUGS");
        game.StepFrames(1);
        EXPECT_EQ(game.scene().FindObjectsOfType<Bug_Regular>().size(), c.bugs);
        EXPECT_EQ(game.Find<BugStats>()->GetBugCount(), static_cast<int>(c.bugs));
        EXPECT_EQ(game.Logged(std::string("SWARM_BUGS must be a whole number from 1 to 100000, not '") +
                              c.value + "': the swarm has 150 bugs"),
                  c.warned);
    }
}

}  // namespace
