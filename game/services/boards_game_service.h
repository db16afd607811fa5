#pragma once
// The game service of the online boards (services.cfg: boards.url=...). Everything the local
// service does stays (its record of scores and its leaderboard screen); on top, each ranked
// game's replay is queued beside the save and sent, oldest first, whenever the server answers,
// waiting longer after each failure (2 s doubling to 5 minutes, or the server's Retry-After).
// The screen shows the global top, the player's rank and neighbours, and what became of the
// latest games sent: proven, pending or refused.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/boards_client.h"
#include "game/services/boards_post_queue.h"
#include "game/services/game_service.h"

namespace snaptongue {

class BoardsGameService final : public GameService {
  public:
    static constexpr float kFirstWaitSeconds = 2;
    static constexpr float kLongestWaitSeconds = 300;
    static constexpr float kAskPendingSeconds = 3;

    BoardsGameService(std::shared_ptr<LocalGameService> local, std::shared_ptr<BoardsClient> client,
                      const std::filesystem::path& dataFolder, engine::Log* log);

    void Activate() override;
    void Authenticate(Answer answer) override { local_->Authenticate(std::move(answer)); }
    bool IsAuthenticated() const override { return local_->IsAuthenticated(); }
    void ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) override {
        local_->ReportScore(value, leaderboardId, std::move(answer));
    }
    void ShowLeaderboardUI() override;
    void DeliverAnswers(float seconds) override { local_->DeliverAnswers(seconds); }
    // Once a frame, by the program: the server's answers, the next post when one is due.
    void Pump(float seconds);

    // A finished game to prove: its board ("timer" or "stars"), the score the game made, and
    // its replay. Kept beside the save before this returns.
    void QueueGame(const std::string& board, int64_t claimed, const std::string& replay);

    const std::shared_ptr<LocalGameService>& Local() const { return local_; }
    const std::optional<BoardsView>& View(const std::string& board) const;
    const std::vector<SentGame>& SentGames() const { return sent_; }
    size_t Waiting() const { return waiting_.size(); }
    const std::string& Player() const { return player_; }
    // Whether the server answered the last request (false while it is unreachable).
    bool Reachable() const { return reachable_; }

  private:
    void SendNext();
    void Answered(const QueuedPost& post, const BoardsAnswer& answer);
    void Remember(const SentGame& game);
    void AskPending();
    void AskBoard(const std::string& board);
    void Failed(int retryAfterSeconds);

    std::shared_ptr<LocalGameService> local_;
    std::shared_ptr<BoardsClient> client_;
    BoardsPostQueue queue_;
    engine::Log* log_;
    std::string token_;
    std::string player_;
    std::vector<QueuedPost> waiting_;
    std::vector<SentGame> sent_;
    std::optional<BoardsView> timer_, stars_;
    bool activated_ = false;
    bool sending_ = false;
    bool reachable_ = true;
    float waitLeft_ = 0;
    float wait_ = kFirstWaitSeconds;
    float askLeft_ = 0;
    // Guards the callbacks against a service gone before its answers.
    std::shared_ptr<BoardsGameService*> self_;
};

}  // namespace snaptongue
