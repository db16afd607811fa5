#pragma once
// The play state of a scene for the command line's summary: the counters, the throws, the
// state of the level, and a hash of the game state (bug positions and velocities, counters,
// tongue, power-ups, clocks) that two runs agree on exactly when they played the same game.
// The app adds the frames and seconds it ran.

#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

namespace snaptongue {

struct PlaySummary {
    std::string scene;
    int level = 0;
    int spawned = 0;  // counted bugs
    int alive = 0;
    int killed = 0;
    int throws = 0;
    int allowance = 0;
    // "spawning", "playing", "won", "lost" ("waiting" in a tutorial before its start button);
    // "none" in a scene without a play controller.
    std::string state = "none";
    int stars = 0;
    // The timer mode's result once decided: the bugs eaten when its clock ran out. Not in the
    // hash (the counters already are).
    int result = 0;
    // Progress as saved (none of it goes into the hash: it is the record, not the game).
    int lives = 0;
    int currentLevel = 0;
    int starBank = 0;
    uint64_t hash = 0;
};

PlaySummary SummarizePlay(engine::Scene& scene);

}  // namespace snaptongue
