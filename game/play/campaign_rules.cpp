/*
 * Maps plain numbers to a biome, boss, day slot or star count, with no state between calls.
 */
#include "game/play/campaign_rules.h"

#include <cstdint>
#include <iterator>

namespace snaptongue {

int BiomeOfLevel(int level) {
    if (level <= 20) return 1;
    if (level <= 40) return 2;
    if (level <= 60) return 3;
    if (level <= 80) return 4;
    return 5;
}

std::optional<BugKind> BossOfBiome(int biome) {
    constexpr BugKind kBosses[] = {BugKind::Dragonfly, BugKind::Cicada, BugKind::QueenBee,
                                   BugKind::Rhino, BugKind::DeathsHead};
    // Keeps the index biome - 1 within the five entries.
    if (biome < 1 || biome > static_cast<int>(std::size(kBosses))) return std::nullopt;
    return kBosses[biome - 1];
}

// Level 4 gives 8 % 5 = 3, kLightingBugSlot; level -5 gives -1 % 5 = -1.
int DaySlotOfLevel(int level) {
    // In 64 bits: a saved level may be any 32-bit number.
    return static_cast<int>((int64_t{level} + 4) % 5);
}

int StarsForThrows(int throwsUsed, int score_3star, int score_2star) {
    if (throwsUsed <= score_3star) return 3;
    if (throwsUsed <= score_2star) return 2;
    return 1;
}

}  // namespace snaptongue
