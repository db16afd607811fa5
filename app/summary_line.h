#pragma once
// The one JSON line --summary prints when the program ends.

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/play/play_summary.h"

namespace snaptongue::app {

// Keys in this order: scene, level, frames, seconds, spawned, alive, killed, throws,
// allowance, state, stars, hash (16 hex digits, as a string: JSON numbers lose 64-bit values).
std::string SummaryLine(const PlaySummary& play, int64_t frames, double seconds);

// A state hash as 16 hex digits, as the summary line, replays and hash streams write it.
inline std::string HashHex(uint64_t hash) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace snaptongue::app
