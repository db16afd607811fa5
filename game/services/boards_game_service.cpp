/*
 * Sends finished games to the online boards bit by bit, while scores and sign-in stay with the
 * local service it wraps. A game goes from QueueGame to the queue folder and waiting_, Pump sends
 * the front one, and Answered moves it to sent_, where AskPending follows it for as long as its
 * status is "pending". Activate has to run first, since with an empty token_ nothing is sent or
 * asked. The client's callbacks hold only a weak pointer to self_, so an answer that outlives the
 * service is dropped.
 */
#include "game/services/boards_game_service.h"

#include <algorithm>

#include "engine/core/log.h"

namespace snaptongue {

BoardsGameService::BoardsGameService(std::shared_ptr<LocalGameService> local,
                                     std::shared_ptr<BoardsClient> client,
                                     const std::filesystem::path& dataFolder, engine::Log* log)
    : local_(std::move(local)),
      client_(std::move(client)),
      queue_(dataFolder),
      log_(log),
      self_(std::make_shared<BoardsGameService*>(this)) {}

void BoardsGameService::Activate() {
    local_->Activate();
    // The local service is activated on each call, but the token and the files are read once: a
    // second load could replace lists that already have a post in flight.
    if (activated_) return;
    activated_ = true;
    std::string error;
    token_ = queue_.Token(error);
    if (token_.empty() && log_) log_->Warning("The online boards are off: " + error);
    std::vector<std::string> damaged;
    waiting_ = queue_.Load(&damaged);
    // Damaged names are logged only here; the reload in QueueGame passes no list, so the same file
    // does not warn again after each game.
    for (const std::string& name : damaged)
        if (log_) log_->Warning("A damaged post to the boards is left aside: " + name);
    sent_ = queue_.LoadGames();
}

void BoardsGameService::QueueGame(const std::string& board, int64_t claimed,
                                  const std::string& replay) {
    std::string error;
    if (!queue_.Add(board, claimed, replay, error)) {
        if (log_) log_->Warning("A game could not be kept for the boards: " + error);
        return;
    }
    // Read back from the folder rather than appended, so that waiting_ has the file name Add
    // chose. A post in flight is still on disk and so stays in the list.
    waiting_ = queue_.Load();
    // A new game is worth trying at once, whatever the last failure.
    waitLeft_ = 0;
}

void BoardsGameService::Pump(float seconds) {
    // Polled before the checks, so that an answer arriving in this frame clears sending_ and the
    // next post can leave in the same call.
    client_->Poll();
    if (token_.empty()) return;
    waitLeft_ -= seconds;
    askLeft_ -= seconds;
    if (!sending_ && waitLeft_ <= 0 && !waiting_.empty()) SendNext();
    if (askLeft_ <= 0) AskPending();
}

// Waits the longer of the current step and the server's wish, then doubles the step. Failures in a
// row with no wish wait 2, 4, 8 and so on to 256 seconds, then 300; a first failure with a wish of
// 60 waits 60, and the next step is 4.
void BoardsGameService::Failed(int retryAfterSeconds) {
    reachable_ = false;
    waitLeft_ = std::max(wait_, static_cast<float>(retryAfterSeconds));
    wait_ = std::min(wait_ * 2, kLongestWaitSeconds);
}

void BoardsGameService::SendNext() {
    sending_ = true;
    // A copy, because QueueGame may rebuild waiting_ while the request is out. The list must not
    // be empty here; Pump checks that.
    const QueuedPost post = waiting_.front();
    std::weak_ptr<BoardsGameService*> self = self_;
    client_->PostGame(token_, post.replay, post.claimed, [self, post](const BoardsAnswer& answer) {
        if (auto service = self.lock()) (*service)->Answered(post, answer);
    });
}

void BoardsGameService::Answered(const QueuedPost& post, const BoardsAnswer& answer) {
    sending_ = false;
    // The post stays at the front of waiting_ and on disk, so the same one is tried again when the
    // wait is over.
    if (answer.outcome == BoardsOutcome::later) return Failed(answer.retryAfterSeconds);
    reachable_ = true;
    wait_ = kFirstWaitSeconds;
    waitLeft_ = 0;
    SentGame sent{answer.game.game, post.board, answer.game.status, answer.game.score,
                  answer.game.reason};
    // A refused post has no number on the server. The 0 keeps AskPending from asking after it and
    // Remember from matching it with another entry.
    if (answer.outcome == BoardsOutcome::refused)
        sent = {0, post.board, "refused", 0, answer.reason};
    if (!answer.game.board.empty()) sent.board = answer.game.board;
    if (!answer.player.empty()) player_ = answer.player;
    // Only now, with its answer kept, does the post leave the queue.
    Remember(sent);
    queue_.Remove(post);
    // Taken out of memory as well as off the disk, or Pump would send it again. It is matched by
    // file name, since the list may have been reloaded since the post was sent.
    std::erase_if(waiting_, [&](const QueuedPost& p) { return p.file == post.file; });
    if (log_) log_->Info("Boards: game " + std::to_string(sent.game) + " " + sent.status);
}

// A known game is updated in its place and a new one goes to the front, so the list runs from the
// newest sent to the oldest and the resize drops from the old end. Games numbered 0 are distinct
// refusals and each gets an entry of its own.
void BoardsGameService::Remember(const SentGame& game) {
    auto same = std::find_if(sent_.begin(), sent_.end(), [&](const SentGame& g) {
        return game.game != 0 && g.game == game.game;
    });
    if (same != sent_.end())
        *same = game;
    else
        sent_.insert(sent_.begin(), game);
    if (sent_.size() > BoardsPostQueue::kGamesKept) sent_.resize(BoardsPostQueue::kGamesKept);
    std::string error;
    if (!queue_.SaveGames(sent_, error) && log_)
        log_->Warning("The boards' latest games could not be kept: " + error);
}

void BoardsGameService::AskPending() {
    askLeft_ = kAskPendingSeconds;
    std::weak_ptr<BoardsGameService*> self = self_;
    // Remember can insert into sent_ or shrink it, which would break this loop, so the client must
    // answer from Poll and not from inside AskGame.
    for (const SentGame& game : sent_) {
        if (game.status != "pending" || game.game == 0) continue;
        client_->AskGame(game.game, [self, game](const BoardsAnswer& answer) {
            auto service = self.lock();
            if (!service || answer.outcome != BoardsOutcome::answered) return;
            SentGame now = game;
            now.status = answer.game.status;
            now.score = answer.game.score;
            now.reason = answer.game.reason;
            // A daily game's board is its day's, known once it is proven.
            if (!answer.game.board.empty()) now.board = answer.game.board;
            // Remember rewrites the games file, so an answer that changes nothing is dropped;
            // otherwise a pending game would cost a write every three seconds.
            if (!(now == game)) (*service)->Remember(now);
        });
    }
}

void BoardsGameService::ShowLeaderboardUI() {
    local_->ShowLeaderboardUI();
    if (token_.empty()) return;
    std::weak_ptr<BoardsGameService*> self = self_;
    // The player's id comes with the registration, before the boards are asked around it.
    client_->Register(token_, [self](const BoardsAnswer& answer) {
        auto service = self.lock();
        if (!service) return;
        // The boards are asked even when the registration fails, around whatever id player_
        // already holds.
        if (answer.outcome == BoardsOutcome::answered) (*service)->player_ = answer.player;
        (*service)->AskBoard("timer");
        (*service)->AskBoard("stars");
    });
}

void BoardsGameService::AskBoard(const std::string& board) {
    std::weak_ptr<BoardsGameService*> self = self_;
    client_->AskBoard(board, player_, [self, board](const BoardsAnswer& answer) {
        auto service = self.lock();
        if (!service) return;
        BoardsGameService& boards = **service;
        boards.reachable_ = answer.outcome == BoardsOutcome::answered;
        // Without an answer the view fetched earlier stays on show.
        if (boards.reachable_) (board == "timer" ? boards.timer_ : boards.stars_) = answer.view;
    });
}

// Empty until that board has been answered once. A name other than "timer" gives the stars board.
const std::optional<BoardsView>& BoardsGameService::View(const std::string& board) const {
    return board == "timer" ? timer_ : stars_;
}

}  // namespace snaptongue
