#pragma once
// What the online boards' client keeps beside the save, so that nothing is lost offline, when
// the server is down or when the game is killed:
//   boards-queue/      one file per game waiting to be sent ("<ms>-<n>.post": a header line
//                      "snaptongue-post 1 BOARD CLAIMED", then the replay), each written whole
//                      through a rename, removed once the server has answered it;
//   boards_games.txt   the latest games sent and their verdicts, one a line (tab-separated:
//                      game, board, status, score, reason), rewritten whole;
//   boards_token       the player's secret token, made on first use (only its holder can post
//                      as the player; the server keeps only its hash).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace snaptongue {

struct QueuedPost {
    std::string file;  // its name in the queue folder
    std::string board;
    int64_t claimed = 0;
    std::string replay;
};

struct SentGame {
    int64_t game = 0;  // the server's number, 0 for a game refused before it was stored
    std::string board;
    std::string status;  // "pending", "proven", "refused"
    int64_t score = 0;
    std::string reason;
    bool operator==(const SentGame&) const = default;
};

class BoardsPostQueue {
  public:
    static constexpr const char* kFolderName = "boards-queue";
    static constexpr const char* kGamesFileName = "boards_games.txt";
    static constexpr const char* kTokenFileName = "boards_token";
    static constexpr size_t kGamesKept = 10;
    // A post larger than this is not a replay of one game.
    static constexpr size_t kMaxPostBytes = 4 << 20;

    explicit BoardsPostQueue(std::filesystem::path dataFolder);

    // False with the reason when the post could not be kept.
    bool Add(const std::string& board, int64_t claimed, const std::string& replay,
             std::string& error);
    // Oldest first. A file that is not a post (damaged, or cut by a crash before its rename)
    // is left out and its name added to `damaged`.
    std::vector<QueuedPost> Load(std::vector<std::string>* damaged = nullptr) const;
    void Remove(const QueuedPost& post);

    std::vector<SentGame> LoadGames() const;
    bool SaveGames(const std::vector<SentGame>& games, std::string& error);

    // The token in the data folder, made (and kept) on first use; empty with the reason when
    // it can be neither read nor made.
    std::string Token(std::string& error);

  private:
    std::filesystem::path data_;
    std::filesystem::path folder_;
    int added_ = 0;
};

}  // namespace snaptongue
