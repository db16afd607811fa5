#pragma once
// The statements both databases run, with numbered parameters ($1, $2, ...: each first used in
// order, which SQLite binds by position too). Every value from outside is a parameter.

#include <string>

namespace snaptongue::boards::sql {

// The tables, made when missing; `gameId` is the database's own auto-numbered key.
inline std::string Schema(const std::string& gameId) {
    return R"(
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS games (
  id )" + gameId +
           R"(, player TEXT NOT NULL REFERENCES players (id),
  replay_hash TEXT NOT NULL UNIQUE, replay TEXT, status TEXT NOT NULL,
  reason TEXT NOT NULL DEFAULT '', board TEXT NOT NULL DEFAULT '',
  score BIGINT NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0, posted_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS games_of_player ON games (player, id);
CREATE INDEX IF NOT EXISTS games_pending ON games (id) WHERE status = 'pending';
CREATE TABLE IF NOT EXISTS level_stars (
  player TEXT NOT NULL, level INTEGER NOT NULL, stars BIGINT NOT NULL,
  PRIMARY KEY (player, level));
CREATE TABLE IF NOT EXISTS scores (
  board TEXT NOT NULL, player TEXT NOT NULL, score BIGINT NOT NULL,
  reached_by BIGINT NOT NULL, PRIMARY KEY (board, player));
CREATE INDEX IF NOT EXISTS scores_ranked ON scores (board, score DESC, reached_by);
)";
}

inline constexpr const char* kFindPlayerByToken =
    "SELECT id, name FROM players WHERE token_hash = $1";
inline constexpr const char* kFindPlayer = "SELECT id, name FROM players WHERE id = $1";
inline constexpr const char* kAddPlayer =
    "INSERT INTO players (id, token_hash, name, created_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (token_hash) DO NOTHING";
inline constexpr const char* kRename = "UPDATE players SET name = $2 WHERE id = $1";

// A game's columns, in the order board_store.cpp's GameOf reads them.
#define SNAPTONGUE_SELECT_GAMES \
    "SELECT id, player, status, reason, board, score, level, posted_at FROM games "

inline constexpr const char* kFindGameByReplay = SNAPTONGUE_SELECT_GAMES "WHERE replay_hash = $1";
inline constexpr const char* kAddGame =
    "INSERT INTO games (player, replay_hash, replay, status, board, posted_at) "
    "VALUES ($1, $2, $3, 'pending', $4, $5) RETURNING id";
inline constexpr const char* kFindGame = SNAPTONGUE_SELECT_GAMES "WHERE id = $1";
inline constexpr const char* kRecentGames =
    SNAPTONGUE_SELECT_GAMES "WHERE player = $1 ORDER BY id DESC LIMIT $2";
inline constexpr const char* kPendingGames =
    "SELECT id, board, replay FROM games WHERE status = 'pending' ORDER BY id";
// Only a pending game takes a verdict: a second worker on the same game changes nothing.
inline constexpr const char* kDecideGame =
    "UPDATE games SET status = $2, reason = $3, board = $4, score = $5, level = $6, "
    "replay = NULL WHERE id = $1 AND status = 'pending' RETURNING player";

// A board keeps each player's best; the game that first reached it breaks ties.
inline constexpr const char* kRaiseScore =
    "INSERT INTO scores (board, player, score, reached_by) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, "
    "reached_by = excluded.reached_by WHERE excluded.score > scores.score";
inline constexpr const char* kRaiseLevelStars =
    "INSERT INTO level_stars (player, level, stars) VALUES ($1, $2, $3) "
    "ON CONFLICT (player, level) DO UPDATE SET stars = excluded.stars "
    "WHERE excluded.stars > level_stars.stars";
inline constexpr const char* kStarsOfPlayer =
    "SELECT COALESCE(SUM(stars), 0) FROM level_stars WHERE player = $1";

// A board row's columns, in the order board_store.cpp's RowsOf reads them.
#define SNAPTONGUE_SELECT_BOARD_ROWS \
    "SELECT s.player, p.name, s.score FROM scores s JOIN players p ON p.id = s.player "

inline constexpr const char* kTop =
    SNAPTONGUE_SELECT_BOARD_ROWS
    "WHERE s.board = $1 ORDER BY s.score DESC, s.reached_by LIMIT $2";
inline constexpr const char* kScoreOf =
    "SELECT score, reached_by FROM scores WHERE board = $1 AND player = $2";
inline constexpr const char* kRankOf =
    "SELECT COUNT(*) FROM scores WHERE board = $1 AND "
    "(score > $2 OR (score = $2 AND reached_by < $3))";
inline constexpr const char* kAbove =
    SNAPTONGUE_SELECT_BOARD_ROWS
    "WHERE s.board = $1 AND (s.score > $2 OR (s.score = $2 AND s.reached_by < $3)) "
    "ORDER BY s.score, s.reached_by DESC LIMIT $4";
inline constexpr const char* kBelow =
    SNAPTONGUE_SELECT_BOARD_ROWS
    "WHERE s.board = $1 AND (s.score < $2 OR (s.score = $2 AND s.reached_by > $3)) "
    "ORDER BY s.score DESC, s.reached_by LIMIT $4";
inline constexpr const char* kPlayerCount = "SELECT COUNT(*) FROM scores WHERE board = $1";

#undef SNAPTONGUE_SELECT_GAMES
#undef SNAPTONGUE_SELECT_BOARD_ROWS

}  // namespace snaptongue::boards::sql
