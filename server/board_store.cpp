/*
 * Turns the store's operations into SQL that runs on connections borrowed from one pool, with the
 * same statements for both databases. A game enters as pending through AddGame and leaves that
 * state in Decide, which also raises the scores that Top, Around and PlayerCount read. Rows come
 * back as plain columns and are turned into records by position, so the helpers at the top depend
 * on the column order in board_sql.h. OpenStore picks the connection factory from the database
 * string; the rest of the code doesn't know which database it uses.
 */
#include "server/board_store.h"

#include <algorithm>
#include <chrono>

#include "game/services/score_log.h"
#include "server/board_sql.h"
#include "server/postgres_connection.h"
#include "server/secrets.h"
#include "server/sql_connection.h"
#include "server/sqlite_connection.h"

namespace snaptongue::boards {
namespace {

// The one board whose score is a sum over levels and not the score of a single game.
constexpr const char* kStarsBoard = "stars";

// Reverses StatusName for the text in the status column. Text that matches neither decided status
// reads as pending.
GameStatus StatusOf(const std::string& name) {
    if (name == "proven") return GameStatus::proven;
    if (name == "refused") return GameStatus::refused;
    return GameStatus::pending;
}

// id, player, status, reason, board, score, level, posted_at
GameRecord GameOf(const SqlRow& row) {
    return {AsInt(row[0]),  AsText(row[1]), StatusOf(AsText(row[2])),        AsText(row[3]),
            AsText(row[4]), AsInt(row[5]),  static_cast<int>(AsInt(row[6])), AsText(row[7])};
}

// Ranks aren't stored; they are counted from firstRank in the order the rows arrive. With step -1
// the rows must come nearest first: firstRank 4 numbers three rows 4, 3, 2.
std::vector<BoardRow> RowsOf(const std::vector<SqlRow>& rows, int64_t firstRank, int64_t step) {
    std::vector<BoardRow> board;
    int64_t rank = firstRank;
    for (const SqlRow& row : rows) {
        board.push_back({rank, AsText(row[0]), AsText(row[1]), AsInt(row[2])});
        rank += step;
    }
    return board;
}

std::string Now() {
    return UtcTimeText(std::chrono::system_clock::now());
}

class SqlBoardStore final : public BoardStore {
  public:
    explicit SqlBoardStore(ConnectionPool::Factory factory) : pool_(std::move(factory)) {
        // Opened once at start, so a bad address or file is said before the server listens.
        pool_.Transaction([](SqlConnection&) {});
    }

    Player PlayerForToken(const std::string& tokenHash, const std::string& newName) override {
        return pool_.Transaction([&](SqlConnection& db) {
            auto found = db.Run(sql::kFindPlayerByToken, {tokenHash});
            if (found.empty()) {
                // When two calls bring the same new token, the second insert does nothing, and the
                // read after it finds the row that won, so both get one player. IsPlayerId in
                // boards_api.cpp accepts only 12 lower-case hex digits, so the form of the id
                // can't change here alone.
                db.Run(sql::kAddPlayer, {RandomHex(6), tokenHash, newName, Now()});
                found = db.Run(sql::kFindPlayerByToken, {tokenHash});
            }
            if (found.empty()) throw StoreError("the new player was not stored");
            return Player{AsText(found[0][0]), AsText(found[0][1])};
        });
    }

    std::optional<Player> FindPlayer(const std::string& id) override {
        return pool_.Transaction(
            [&](SqlConnection& db) { return PlayerIn(db, sql::kFindPlayer, id); });
    }
    std::optional<Player> FindPlayerByToken(const std::string& tokenHash) override {
        return pool_.Transaction(
            [&](SqlConnection& db) { return PlayerIn(db, sql::kFindPlayerByToken, tokenHash); });
    }

    void Rename(const std::string& id, const std::string& name) override {
        pool_.Transaction([&](SqlConnection& db) { db.Run(sql::kRename, {id, name}); });
    }

    std::optional<PostResult> AddGame(const std::string& player, const std::string& replayHash,
                                      const std::string& replay,
                                      const std::string& board) override {
        return pool_.Transaction([&](SqlConnection& db) -> std::optional<PostResult> {
            const auto known = db.Run(sql::kFindGameByReplay, {replayHash});
            if (!known.empty()) {
                GameRecord game = GameOf(known[0]);
                // The empty result means a replay owned by someone else; the caller must tell it
                // apart from a thrown failure.
                if (game.player != player) return std::nullopt;
                return PostResult{game, false};
            }
            const auto added = db.Run(sql::kAddGame, {player, replayHash, replay, board, Now()});
            // Reads the row back instead of building the record here, so columns the insert leaves
            // out carry the defaults of the schema.
            return PostResult{GameOf(db.Run(sql::kFindGame, {AsInt(added.at(0).at(0))}).at(0)),
                              true};
        });
    }

    // The update and the ranking share a transaction, so a game can't be marked proven without its
    // score being counted. No row comes back when the game is unknown or already decided, and then
    // no board is touched.
    void Decide(int64_t game, const Verdict& verdict) override {
        pool_.Transaction([&](SqlConnection& db) {
            const auto decided = db.Run(
                sql::kDecideGame, {game, std::string(StatusName(verdict.status)), verdict.reason,
                                   verdict.board, verdict.score, int64_t{verdict.level}});
            if (decided.empty() || verdict.status != GameStatus::proven || verdict.board.empty())
                return;
            const std::string player = AsText(decided[0][0]);
            if (verdict.board != kStarsBoard) {
                // The game's id is stored as reached_by. Ids grow with each post, so of two equal
                // scores the one from the earlier game ranks higher.
                db.Run(sql::kRaiseScore, {verdict.board, player, verdict.score, game});
                return;
            }
            // A result without stars adds no row, so it doesn't put the player on the board.
            if (verdict.score <= 0) return;
            db.Run(sql::kRaiseLevelStars, {player, int64_t{verdict.level}, verdict.score});
            // The upsert changes nothing unless the stars beat the level's saved best, and then
            // the sum can't have moved either. Levels saved at 2 and 3 stars total 5; raising the
            // first to 3 makes it 6, and this game becomes the one that reached 6.
            if (db.Changes() == 0) return;
            const int64_t total = AsInt(db.Run(sql::kStarsOfPlayer, {player}).at(0).at(0));
            db.Run(sql::kRaiseScore, {std::string(kStarsBoard), player, total, game});
        });
    }

    std::optional<GameRecord> FindGame(int64_t game) override {
        return pool_.Transaction([&](SqlConnection& db) -> std::optional<GameRecord> {
            const auto rows = db.Run(sql::kFindGame, {game});
            if (rows.empty()) return std::nullopt;
            return GameOf(rows[0]);
        });
    }

    std::vector<GameRecord> RecentGames(const std::string& player, int count) override {
        return pool_.Transaction([&](SqlConnection& db) {
            std::vector<GameRecord> games;
            for (const SqlRow& row : db.Run(sql::kRecentGames, {player, int64_t{count}}))
                games.push_back(GameOf(row));
            return games;
        });
    }

    std::vector<PendingGame> PendingGames() override {
        return pool_.Transaction([&](SqlConnection& db) {
            std::vector<PendingGame> games;
            for (const SqlRow& row : db.Run(sql::kPendingGames, {}))
                games.push_back({AsInt(row[0]), AsText(row[1]), AsText(row[2])});
            return games;
        });
    }

    std::vector<BoardRow> Top(const std::string& board, int count) override {
        return pool_.Transaction([&](SqlConnection& db) {
            return RowsOf(db.Run(sql::kTop, {board, int64_t{count}}), 1, 1);
        });
    }

    std::vector<BoardRow> Around(const std::string& board, const std::string& player,
                                 int count) override {
        // All the queries use the score and reached_by read first, so the rows on both sides join
        // without a gap. For rank 5 and count 3, the rows above arrive as 4, 3, 2 and are reversed
        // to 2, 3, 4; then come 5 and 6, 7, 8. Near either end of the board there are simply fewer
        // rows.
        return pool_.Transaction([&](SqlConnection& db) -> std::vector<BoardRow> {
            const auto mine = db.Run(sql::kScoreOf, {board, player});
            if (mine.empty()) return {};
            const int64_t score = AsInt(mine[0][0]);
            const int64_t reachedBy = AsInt(mine[0][1]);
            const int64_t rank =
                1 + AsInt(db.Run(sql::kRankOf, {board, score, reachedBy}).at(0).at(0));
            const auto above = db.Run(sql::kAbove, {board, score, reachedBy, int64_t{count}});
            std::vector<BoardRow> rows = RowsOf(above, rank - 1, -1);
            std::reverse(rows.begin(), rows.end());
            const std::optional<Player> me = PlayerIn(db, sql::kFindPlayer, player);
            rows.push_back({rank, player, me ? me->name : "", score});
            for (BoardRow& row : RowsOf(
                     db.Run(sql::kBelow, {board, score, reachedBy, int64_t{count}}), rank + 1, 1))
                rows.push_back(std::move(row));
            return rows;
        });
    }

    int64_t PlayerCount(const std::string& board) override {
        return pool_.Transaction([&](SqlConnection& db) {
            return AsInt(db.Run(sql::kPlayerCount, {board}).at(0).at(0));
        });
    }

  private:
    // Works on the caller's connection, which lets Around look up a name inside its own
    // transaction. The statement must take one parameter and select id, then name.
    static std::optional<Player> PlayerIn(SqlConnection& db, const char* statement,
                                          const std::string& key) {
        const auto rows = db.Run(statement, {key});
        if (rows.empty()) return std::nullopt;
        return Player{AsText(rows[0][0]), AsText(rows[0][1])};
    }

    ConnectionPool pool_;
};

}  // namespace

// These words are written to the status column and sent to clients. The SQL also spells out
// 'pending' itself, so the two must agree.
const char* StatusName(GameStatus status) {
    switch (status) {
        case GameStatus::pending:
            return "pending";
        case GameStatus::proven:
            return "proven";
        case GameStatus::refused:
            return "refused";
    }
    return "pending";
}

// Tests prefixes only: "sqlite:boards.db" opens boards.db, while a bare "sqlite:" falls through to
// the error. A PostgreSQL address is passed on whole, prefix included. The store's constructor
// connects at once, so a failed connection also surfaces from this call.
std::unique_ptr<BoardStore> OpenStore(const std::string& database) {
    constexpr std::string_view kSqlite = "sqlite:";
    if (database.rfind(kSqlite, 0) == 0 && database.size() > kSqlite.size()) {
        const std::string file = database.substr(kSqlite.size());
        return std::make_unique<SqlBoardStore>([file] { return OpenSqlite(file); });
    }
    if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
        return std::make_unique<SqlBoardStore>([database] { return OpenPostgres(database); });
    throw StoreError("the database must be sqlite:FILE or postgresql://...");
}

}  // namespace snaptongue::boards
