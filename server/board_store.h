#pragma once
// Where the boards keep their players, games and scores: SQLite on one machine, PostgreSQL when
// several server processes share one database. Every call is one transaction and safe to make
// from any thread; a failure throws StoreError and changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace snaptongue::boards {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class GameStatus { pending, proven, refused };
const char* StatusName(GameStatus status);

struct Player {
    std::string id;  // public, random
    std::string name;
};

// A posted game, as the client asks after it.
struct GameRecord {
    int64_t id = 0;
    std::string player;
    GameStatus status = GameStatus::pending;
    std::string reason;  // why it was refused
    std::string board;   // where its score counts: "timer", "stars" or a daily board
    int64_t score = 0;   // kills, or the stars of its level
    int level = 0;       // a campaign level, 0 otherwise
    std::string postedAt;
};

// A game's verdict once its replay has played.
struct Verdict {
    GameStatus status = GameStatus::refused;
    std::string reason;
    std::string board;
    int64_t score = 0;
    int level = 0;
};

struct PendingGame {
    int64_t game = 0;
    std::string board;
    std::string replay;
};

struct BoardRow {
    int64_t rank = 0;
    std::string player;
    std::string name;
    int64_t score = 0;
};

struct PostResult {
    GameRecord game;
    bool isNew = true;  // false: the same replay again, answered with its first verdict
};

class BoardStore {
  public:
    virtual ~BoardStore() = default;

    // The player holding the token of this hash, made on first use with the given name.
    virtual Player PlayerForToken(const std::string& tokenHash, const std::string& newName) = 0;
    virtual std::optional<Player> FindPlayer(const std::string& id) = 0;
    virtual std::optional<Player> FindPlayerByToken(const std::string& tokenHash) = 0;
    virtual void Rename(const std::string& id, const std::string& name) = 0;

    // A new pending game with its replay, or the game already posted with the same replay
    // (same hash) by the same player. Another player's replay: empty.
    virtual std::optional<PostResult> AddGame(const std::string& player,
                                              const std::string& replayHash,
                                              const std::string& replay,
                                              const std::string& board) = 0;
    // Records the verdict, ranks a proven score (best per board; for "stars" the best per
    // level, summed) and lets go of the replay.
    virtual void Decide(int64_t game, const Verdict& verdict) = 0;
    virtual std::optional<GameRecord> FindGame(int64_t game) = 0;
    virtual std::vector<GameRecord> RecentGames(const std::string& player, int count) = 0;
    // Games posted but not decided (a restart finishes them), oldest first, with replays.
    virtual std::vector<PendingGame> PendingGames() = 0;

    virtual std::vector<BoardRow> Top(const std::string& board, int count) = 0;
    // The player's row and up to `count` rows on each side of it; empty when not ranked.
    virtual std::vector<BoardRow> Around(const std::string& board, const std::string& player,
                                         int count) = 0;
    virtual int64_t PlayerCount(const std::string& board) = 0;
};

// "sqlite:FILE" or "postgresql://..."; throws StoreError with the reason.
std::unique_ptr<BoardStore> OpenStore(const std::string& database);

}  // namespace snaptongue::boards
