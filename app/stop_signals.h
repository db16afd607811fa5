#pragma once
// SIGINT and SIGTERM ask the program to stop between frames, so that a stopped run still
// prints its summary and writes its partial report, and the save is never cut mid-write.

namespace snaptongue::app {

void CatchStopSignals();
// The signal that asked to stop, or 0.
int StopSignal();
// For tests: as if `signal` had arrived (0 forgets it).
void SetStopSignal(int signal);

}  // namespace snaptongue::app
