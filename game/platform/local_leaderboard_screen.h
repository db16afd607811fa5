#pragma once
// The local game service's leaderboard screen, over the game on its own modal canvas: each
// board with its best score and its latest reports with their times, read from the service's
// record when the screen opens. It opens when the game asks the service for it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class UIText;
}  // namespace engine

namespace snaptongue {

class LocalGameService;
struct Scoreboard;

class LocalLeaderboardScreen : public engine::Component {
  public:
    static constexpr size_t kRecentShown = 5;
    static constexpr const char* kNoScores = "No scores yet";

    struct Board {
        std::string leaderboardId;
        engine::Ref<engine::UIText> best;
        engine::Ref<engine::UIText> recent;  // one report a line, newest first
    };

    std::shared_ptr<LocalGameService> service;
    engine::Ref<engine::Canvas> screenCanvas;
    std::vector<Board> boards;

    // Hidden from the start.
    void Awake() override;
    void Update() override;

    void Close();
    bool IsOpen() const;

    // "57   2024-01-01 12:00 UTC" lines, as the board shows its reports.
    static std::string RecentLines(const Scoreboard& board);

  private:
    void Open();
};

}  // namespace snaptongue
