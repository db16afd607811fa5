/*
 * Maps spawn and bug counts to the timer mode's pacing through divisibility tests and a lookup
 * table, without keeping any state.
 */
#include "game/play/hangry_rules.h"

#include <iterator>

namespace snaptongue {

bool AddsABugAt(int totalBugsSpawned) {
    return totalBugsSpawned % 20 == 0;
}

HangrySpawn ReplacementAt(int totalBugsSpawned) {
    // The widest interval is tested first because multiples overlap: 150 divides by 50, 15, 5 and
    // 3 and must give Boss.
    if (totalBugsSpawned % 50 == 0) return HangrySpawn::Boss;
    if (totalBugsSpawned % 15 == 0) return HangrySpawn::PowerUp;
    if (totalBugsSpawned % 5 == 0) return HangrySpawn::Strong;
    if (totalBugsSpawned % 3 != 0) return HangrySpawn::Normal;
    return HangrySpawn::Moth;
}

float SecondsPerKill(int maxNumBugsAllowed) {
    // Indexed by the number of bugs kept alive, 1 to 9.
    constexpr float kSeconds[] = {0.75f, 0.75f, 0.75f, 0.65f, 0.55f, 0.5f, 0.4f, 0.3f, 0.2f};
    constexpr float kBeyond = 0.1f;
    const int index = maxNumBugsAllowed - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kSeconds))) return kBeyond;
    return kSeconds[index];
}

}  // namespace snaptongue
