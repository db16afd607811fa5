// BugStats: spawns grow the total, kills move bugs from alive to killed, and a negative kill
// count spawns again.
#include "game/play/bug_stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using snaptongue::BugStats;

// apply runs on new counters; the three numbers are what the getters must give after all its
// calls.
struct CounterCase {
    std::string what;
    std::function<void(BugStats&)> apply;
    int killed, alive, spawned;
};

TEST(BugStats, CountsSpawnsAndKills) {
    const CounterCase cases[] = {
        {"a spawn", [](BugStats& s) { s.UpdateBugCount(1); }, 0, 1, 1},
        {"a spawn then its kill",
         [](BugStats& s) {
             // The kill takes alive from 1 back to 0 and leaves the total at 1.
             s.UpdateBugCount(1);
             s.UpdateBugsKilled(1);
         },
         1, 0, 1},
        {"a negative count takes alive bugs away but spawns nothing",
         [](BugStats& s) {
             // Alive goes 3 − 1 = 2, while the total stays at 3.
             s.UpdateBugCount(3);
             s.UpdateBugCount(-1);
         },
         0, 2, 3},
        {"a negative kill spawns again", [](BugStats& s) { s.UpdateBugsKilled(-2); }, -2, 2, 2},
        {"a reset clears everything",
         [](BugStats& s) {
             s.UpdateBugCount(4);
             s.UpdateBugsKilled(2);
             s.Reset();
         },
         0, 0, 0},
    };
    for (const CounterCase& c : cases) {
        // New for each case, so no counts carry over. A kill of −2, for example, must give −2
        // killed, 2 alive and 2 spawned.
        BugStats stats;
        c.apply(stats);
        EXPECT_EQ(stats.GetBugsKilled(), c.killed) << c.what;
        EXPECT_EQ(stats.GetBugCount(), c.alive) << c.what;
        EXPECT_EQ(stats.GetTotalBugsSpawned(), c.spawned) << c.what;
    }
}

}  // namespace
