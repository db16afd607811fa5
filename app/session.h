#pragma once
// One game session: the engine with its backend, the data folder, the first scene (after the
// current level is set through the save service), then the frames. The frames are driven by
// the player, the autoplayer or a replay's input; the session can record its input as a
// replay and write the state hash of every frame.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/throw_tally.h"
#include "app/replay/replay_file.h"
#include "engine/core/engine_config.h"
#include "game/flow/scene_names.h"
#include "game/play/play_summary.h"

namespace engine {
class Engine;
}

namespace snaptongue::app {

struct SessionPlan {
    engine::EngineConfig config;
    std::string scene = scene::kLevelCampaign;
    std::optional<int> level;
    std::optional<int64_t> frames;  // at most this many
    bool autoplay = false;
    // Stars in the player's bank before the first scene (the campaign report's players come
    // to each level with what the levels before it paid).
    std::optional<int> starBank;
    const Replay* replay = nullptr;  // its input drives the frames, in a fresh data folder
    // End with the frame that decides the game (a replay checked for the boards).
    bool stopAtDecision = false;
    bool record = false;
    std::filesystem::path hashStream;
};

// The first frame of a replay whose state differs from the recording.
struct FrameDifference {
    int64_t frame = 0;
    uint32_t played = 0;  // FrameHash of the state, as played and as recorded
    uint32_t recorded = 0;
};

struct SessionResult {
    PlaySummary play;  // as the last frame left it
    int64_t frames = 0;
    double seconds = 0;  // game time
    // Wall time from the session's start (before the engine) to the end of the first frame,
    // and to the end of the last.
    double firstFrameSeconds = 0;
    double wallSeconds = 0;
    std::optional<AutoplayRecord> autoplay;  // what the autoplayer's throws did
    std::optional<Replay> recorded;
    uint64_t seed = 0;  // the random streams' last seed (a daily challenge seeds its own)
    // A replay with frame hashes: the first frame that went another way, if one did.
    std::optional<FrameDifference> firstDifference;
    std::string error;  // a file the session could not write
};

// Before the first scene: the save's current level (and star bank) become these, as the real
// first scene will read them when it starts.
void SetProgress(engine::Engine& engine, std::optional<int> level, std::optional<int> starBank);

// A headless autoplayed session stops once the level is decided, or after this much game
// time (a level whose bugs never all arrive).
inline constexpr double kAutoplayGameSecondsLimit = 900;

// The state names of a decided campaign level.
bool IsDecided(const PlaySummary& play);

// plan.scene must be in the scene table (RunGame checks it first).
SessionResult RunSession(const SessionPlan& plan);

}  // namespace snaptongue::app
