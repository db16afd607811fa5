#pragma once
// Progress a record lacks against another: the things a player earns and play never takes
// back (stars of a level, the best timer-mode result, lifetime kills, achievements, finished
// tutorials). Spent stars, power-ups, lives and the current level do not count.

#include <string>

#include "game/save/save_data.h"

namespace snaptongue {

// The first such thing `record` has less of than `reference`, in words ("level 1 has 0 stars,
// the backup 3"); empty when it has everything `reference` has. `referenceName` names
// `reference` in the text.
std::string ProgressLost(const SaveData& record, const SaveData& reference,
                         const std::string& referenceName);

}  // namespace snaptongue
