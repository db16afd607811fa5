#pragma once
// Runs the game as the command line asks: the engine with its backend, the first scene (after
// setting the current level through the save service), the frames, and the summary line.

#include <ostream>

#include "app/command_line.h"

namespace snaptongue::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

// `out` gets the summary line, `err` the reason a run cannot start.
int RunGame(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace snaptongue::app
