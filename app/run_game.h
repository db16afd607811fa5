#pragma once
// Runs the game as the command line asks: one session (played by a person, the autoplayer or a
// replay, perhaps recorded) with its summary line, or the campaign report.

#include <ostream>

#include "app/command_line.h"

namespace snaptongue::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitReplayRefused = 3;   // not a replay, or unreadable
inline constexpr int kExitReplayDiverged = 4;  // it played, but not to the recorded end
// Stopped by SIGINT or SIGTERM (after the summary and what was played): this plus the signal.
inline constexpr int kExitSignalled = 128;

// `out` gets the summary line, `err` the reason a run cannot start or went wrong.
int RunGame(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace snaptongue::app
