#pragma once
// The campaign's rules that depend on the level number, its biome and the throws alone.

#include <optional>

#include "game/bugs/bug_kind.h"

namespace snaptongue {

// Biomes of twenty levels: 1 up to level 20, ..., 5 from level 81 on.
int BiomeOfLevel(int level);
// The boss that rules a biome from 1 to 5; another biome number has none.
std::optional<BugKind> BossOfBiome(int biome);

// The slot of a level in the day's cycle of five: (level + 4) mod 5, with the sign of level + 4
// (so level 1 is 0 and level 0 is 4). Negative for some levels below −4.
int DaySlotOfLevel(int level);
inline constexpr int kLightingBugSlot = 3;  // the second night of the cycle has a lighting bug

// Stars for the throws used: 3 up to the 3-star threshold, 2 up to the 2-star one, else 1.
int StarsForThrows(int throwsUsed, int score_3star, int score_2star);

}  // namespace snaptongue
