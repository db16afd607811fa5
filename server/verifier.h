#pragma once
// Proof by replay, off the request threads: posted games wait in a bounded queue; each worker
// plays one at a time in a checker process of its own, killed at the time limit, and stores
// the verdict. A full queue refuses the post (the client sends it again later).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/board_store.h"
#include "server/played_game.h"

namespace snaptongue::boards {

struct VerifierOptions {
    std::filesystem::path checker;  // this program, run with --check-replay
    int workers = 2;
    size_t queueLimit = 256;
    int64_t frameLimit = 60LL * 60 * 30;  // half an hour of play
    double secondsLimit = 30;             // wall time for one game
};

struct VerifyJob {
    int64_t game = 0;
    std::string board;
    std::string replay;
    std::optional<int64_t> claimed;
};

// What a checker process came to: the game, or why there is none.
struct CheckOutcome {
    std::optional<PlayedGame> game;
    std::string failure;
};
CheckOutcome RunCheckerProcess(const VerifierOptions& options, const std::string& replay);

class Verifier {
  public:
    Verifier(BoardStore& store, VerifierOptions options);
    ~Verifier();
    Verifier(const Verifier&) = delete;
    Verifier& operator=(const Verifier&) = delete;

    // A place in the queue, taken before the game is stored: false when the queue is full.
    bool Reserve();
    // Gives back a place that was not used.
    void Release();
    // Queues a game in the place reserved for it.
    void Enqueue(VerifyJob job);
    size_t Waiting();

  private:
    void Work();
    void Verify(const VerifyJob& job);

    BoardStore& store_;
    VerifierOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<VerifyJob> queue_;
    size_t reserved_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace snaptongue::boards
