#pragma once
// What the game keeps for the life of the process, outside every scene: the save service's
// shared copy of the record, the leaderboard sign-in flags, the play controllers' power-up hint
// flag and the live music player. ResetProcessState puts all of it back as a new process has
// it. The program calls it before each game it plays (a session, each game of the campaign
// report), the test harness before each headless game, so no game sees another's progress.

namespace snaptongue {

void ResetProcessState();

}  // namespace snaptongue
