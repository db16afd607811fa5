/*
 * A kill moves bugs from alive to killed; UpdateBugsKilled(-1) takes one back, so killed drops and
 * alive and total each rise by one.
 */
#include "game/play/bug_stats.h"

namespace snaptongue {

void BugStats::Reset() {
    bugsKilled = 0;
    bugCount = 0;
    totalBugsSpawned = 0;
}

void BugStats::UpdateBugCount(int count) {
    bugCount += count;
    if (count > 0) totalBugsSpawned += count;
}

void BugStats::UpdateBugsKilled(int count) {
    bugsKilled += count;
    bugCount -= count;
    if (count < 0) totalBugsSpawned -= count;
}

}  // namespace snaptongue
