#pragma once
// The running level's counters of counted bugs: spawned, alive and killed. The spawners and the
// dying bugs write them; the play controllers read them to judge the end of a level.

#include <cstdint>

#include "engine/core/component.h"

namespace snaptongue {

class BugStats : public engine::Component {
  public:
    void Reset();
    // count > 0 also grows the spawn total.
    void UpdateBugCount(int count);
    // A negative count grows the spawn total by its size (a kill taken back spawns again).
    void UpdateBugsKilled(int count);

    int GetBugCount() const { return bugCount; }
    int GetTotalBugsSpawned() const { return totalBugsSpawned; }
    int GetBugsKilled() const { return bugsKilled; }

  private:
    int32_t bugsKilled = 0;
    int32_t bugCount = 0;
    int32_t totalBugsSpawned = 0;
};

}  // namespace snaptongue
