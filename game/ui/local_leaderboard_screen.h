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

class BoardsGameService;
class LocalGameService;
struct BoardsView;
struct Scoreboard;
struct SentGame;

class LocalLeaderboardScreen : public engine::Component {
  public:
    static constexpr size_t kRecentShown = 5;
    static constexpr const char* kNoScores = "No scores yet";
    // The online rows are more than the local reports: a smaller size fits them.
    static constexpr float kOnlineFontSize = 24;
    static constexpr const char* kOnlineRowsLabel = "Players";

    struct Board {
        std::string type;  // "stars" or "timer"
        std::string leaderboardId;
        engine::Ref<engine::UIText> best;
        engine::Ref<engine::UIText> recent;       // one report a line, newest first
        engine::Ref<engine::UIText> recentLabel;  // "Recent", or "Players" for the online rows
    };

    std::shared_ptr<LocalGameService> service;
    // The online boards, when the game posts there: each board shows the global top, the
    // player's rank and neighbours, and what became of the latest games sent.
    std::shared_ptr<BoardsGameService> online;
    engine::Ref<engine::Canvas> screenCanvas;
    std::vector<Board> boards;

    // Hidden from the start.
    void Awake() override;
    void Update() override;

    void Close();
    bool IsOpen() const;

    // "57   2024-01-01 12:00 UTC" lines, as the board shows its reports.
    static std::string RecentLines(const Scoreboard& board);
    // "#4 of 312: 122", or empty when the player has no rank there.
    static std::string OnlineBest(const BoardsView& view, const std::string& player);
    // The top rows, the player's with its neighbours, and the latest games of this board.
    static std::string OnlineLines(const BoardsView* view, const std::string& player,
                                   const std::vector<SentGame>& sent, const std::string& board,
                                   size_t waiting, bool reachable);

  private:
    void Open();
    void ShowOnline();
};

}  // namespace snaptongue
