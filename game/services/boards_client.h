#pragma once
// The online boards as the game reaches them (snaptongue-boards, docs/boards-api.md): requests
// that answer later, on the main thread, when the game polls. The desktop speaks HTTP through a
// thread of its own (app/boards_http_client.h); the answers carry plain values.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snaptongue {

// How one request ended.
enum class BoardsOutcome {
    answered,  // the server took the request (a game may still be refused: see the status)
    refused,   // the server will never take it as it is (its reason says why)
    later,     // no answer, or "try again later": send it again after a while
};

struct BoardsGame {
    int64_t game = 0;
    std::string status;  // "pending", "proven" or "refused"
    std::string reason;
    std::string board;
    int64_t score = 0;
};

struct BoardsRow {
    int64_t rank = 0;
    std::string player;
    std::string name;
    int64_t score = 0;
};

struct BoardsView {
    std::string board;
    int64_t players = 0;
    std::vector<BoardsRow> top;
    std::vector<BoardsRow> around;  // the player and their neighbours
};

struct BoardsAnswer {
    BoardsOutcome outcome = BoardsOutcome::later;
    std::string reason;  // refused: the server's words
    int retryAfterSeconds = 0;
    std::string player;  // a registration: the player's id
    BoardsGame game;     // a post or a game asked after
    BoardsView view;     // a board
};

class BoardsClient {
  public:
    using Done = std::function<void(const BoardsAnswer&)>;
    virtual ~BoardsClient() = default;

    virtual void Register(const std::string& token, Done done) = 0;
    virtual void PostGame(const std::string& token, const std::string& replay,
                          std::optional<int64_t> claimed, Done done) = 0;
    virtual void AskGame(int64_t game, Done done) = 0;
    virtual void AskBoard(const std::string& board, const std::string& player, Done done) = 0;
    // Runs the callbacks of the requests answered since the last call (main thread).
    virtual void Poll() = 0;
};

}  // namespace snaptongue
