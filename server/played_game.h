#pragma once
// A posted replay played to its end by the game's own rules, in a process of its own (the
// checker: this program with --check-replay), so that a hostile replay can cost at most its
// frame and time limits. The checker answers one JSON line on its standard output.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/replay/replay_file.h"

namespace snaptongue::boards {

struct PlayedGame {
    std::string scene;
    int level = 0;
    std::string state;       // "won", "lost", or how far it got
    int result = 0;          // the timer mode's kills as judged at its end
    int stars = 0;           // a won campaign level's stars
    int64_t frames = 0;      // frames played
    int64_t divergedAt = 0;  // the first frame whose state differs from the recording, or 0
    uint64_t seed = 0;       // the game's seed as it played (a daily challenge's is its day)
    bool operator==(const PlayedGame&) const = default;
};

// Plays `replay` here (at most `frameLimit` frames), ending with the frame that decides it.
PlayedGame PlayReplay(const app::Replay& replay, int64_t frameLimit);

std::string PlayedGameLine(const PlayedGame& game);
std::optional<PlayedGame> ParsePlayedGameLine(std::string_view line);

// The checker's main: the replay on standard input, the line on standard output. Exit 0, or 1
// when the input is not a replay.
int RunChecker(int64_t frameLimit);

}  // namespace snaptongue::boards
