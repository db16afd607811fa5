/*
 * Turns a live session into one replay per ranked game. The engine's scene observer calls
 * SceneBuilding, which drops a game still open and, for a ranked scene, fills in a new replay's
 * header fields; AfterFrame then adds input and a state hash per frame until the play summary is
 * decided and the callback gets the replay. An empty `game_` means nothing is being recorded, so
 * AfterFrame does no work then.
 */
#include "app/replay/game_recorder.h"

#include <random>

#include "app/build_id.h"
#include "app/replay/data_snapshot.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/flow/scene_names.h"

namespace snaptongue::app {

GameRecorder::GameRecorder(engine::Engine& engine, Finished finished)
    : engine_(engine), finished_(std::move(finished)) {
    // The observer holds `this`, so the recorder must stay at its address while the engine can
    // still call it.
    engine_.SetSceneObserver([this](const std::string& name) { SceneBuilding(name); });
}

bool GameRecorder::IsRankedScene(const std::string& scene) {
    return scene == scene::kLevelHangry || scene == scene::kLevelCampaign ||
           scene == scene::kLevelHangryDaily;
}

void GameRecorder::SceneBuilding(const std::string& name) {
    // A game left before its end is not a result.
    game_.reset();
    if (!IsRankedScene(name)) return;
    std::string error;
    std::optional<std::vector<DataFile>> files = SnapshotDataFolder(engine_.dataPath(), error);
    if (!files) {
        engine_.log().Warning("This game will not be posted to the boards: " + error);
        return;
    }
    std::random_device device;
    const uint64_t seed = (uint64_t{device()} << 32) | device();
    engine_.Reseed(seed);
    Replay& replay = game_.emplace();
    replay.buildId = std::string(BuildId());
    replay.seed = seed;
    replay.scene = name;
    replay.width = static_cast<int>(engine_.ScreenSize().x);
    replay.height = static_cast<int>(engine_.ScreenSize().y);
    replay.frameTime = engine_.config().fixedDeltaTime;
    replay.dataFiles = std::move(*files);
    input_ = InputRecorder();
    // If the scene is built in frame 100, this is 101: AfterFrame counts frame 100 as 0 and skips
    // it, and frame 101 as 1.
    firstFrame_ = engine_.time().frameCount + 1;
    interrupted_ = false;
}

void GameRecorder::AfterFrame() {
    if (!game_) return;
    const int64_t frame = engine_.time().frameCount - firstFrame_ + 1;
    // The frame that built the scene (and whose input chose it) is not the game's.
    if (frame < 1) return;
    if (engine_.IsPausedBy(engine::PauseReason::Window) && !interrupted_) {
        interrupted_ = true;
        engine_.log().Warning(
            "This game will not be posted to the boards: it paused while the window was away");
    }
    // The daily challenge seeds itself with its day while it is built.
    if (frame == 1) game_->seed = engine_.Seed();
    input_.AfterFrame(frame, engine_.input());
    const PlaySummary now = SummarizePlay(engine_.scene());
    game_->frameHashes.push_back(FrameHash(now.hash));
    if (!IsDecided(now)) return;
    game_->events = input_.Events();
    game_->frames = frame;
    game_->finalHash = now.hash;
    // An interrupted game is recorded to its end like the others but dropped here; clearing
    // `game_` stops recording until the next ranked scene.
    if (!interrupted_) finished_(*game_, now);
    game_.reset();
}

}  // namespace snaptongue::app
