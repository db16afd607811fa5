#pragma once
// Records every ranked game of a session (a timer-mode game, a campaign level) as a replay of
// its own, from its scene's first frame to the frame that decides it, for the online boards to
// prove. Each game gets a fresh seed at its start, so its replay plays it again from a fresh
// engine. A game paused by the window going away cannot be replayed (the replay has no such
// event): it is not handed on, and the log says so.

#include <functional>
#include <optional>
#include <string>

#include "app/replay/replay_file.h"
#include "app/replay/replay_input.h"
#include "game/play/play_summary.h"

namespace engine {
class Engine;
}

namespace snaptongue::app {

class GameRecorder {
  public:
    using Finished = std::function<void(const Replay& replay, const PlaySummary& end)>;

    // Watches `engine`'s scene loads from now on.
    GameRecorder(engine::Engine& engine, Finished finished);
    // After each frame of the session.
    void AfterFrame();

    static bool IsRankedScene(const std::string& scene);

  private:
    void SceneBuilding(const std::string& name);

    engine::Engine& engine_;
    Finished finished_;
    std::optional<Replay> game_;
    InputRecorder input_;
    int64_t firstFrame_ = 0;
    bool interrupted_ = false;
};

}  // namespace snaptongue::app
