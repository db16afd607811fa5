/*
 * Checks what the queue of posts keeps on disk, and which addresses are accepted for a boards
 * server. The queue tests write through one BoardsPostQueue and read through a new one on the same
 * folder, so whatever they find must have come from files and not from memory. Posts, the list of
 * sent games and the token are covered in turn, and the last test is a plain table of addresses.
 */
#include "game/services/boards_post_queue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "game/services/service_settings.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using snaptongue::BoardsPostQueue;
using snaptongue::SentGame;

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("boards-queue-test-" + std::to_string(getpid()))) {
        // Both tests of a process use the same path, so leftovers must go before the folder is
        // made.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

TEST(BoardsPostQueue, KeepsPostsInOrderUntilRemovedAndLeavesDamagedOnesOut) {
    Folder folder;
    BoardsPostQueue queue(folder.path);
    std::string error;
    ASSERT_TRUE(queue.Add("timer", 41, "snaptongue-replay 2\nfirst\n", error)) << error;
    ASSERT_TRUE(queue.Add("stars", 3, "snaptongue-replay 2\nsecond\n", error)) << error;
    // A post cut short (a crash before its rename leaves another name) and a stranger's file.
    std::ofstream(folder.path / BoardsPostQueue::kFolderName / "000000000000001-0000.post")
        << "snaptongue-po";
    std::ofstream(folder.path / BoardsPostQueue::kFolderName / "notes.txt") << "x";

    std::vector<std::string> damaged;
    // A new queue, as after the game was killed: the same posts.
    const auto posts = BoardsPostQueue(folder.path).Load(&damaged);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].board, "timer");
    EXPECT_EQ(posts[0].claimed, 41);
    EXPECT_EQ(posts[0].replay, "snaptongue-replay 2\nfirst\n");
    EXPECT_EQ(posts[1].board, "stars");
    // Only the damaged .post file is reported; notes.txt is neither loaded nor listed.
    EXPECT_EQ(damaged, std::vector<std::string>{"000000000000001-0000.post"});
    // The post was loaded by another queue object, so it must itself carry enough to find its
    // file.
    queue.Remove(posts[0]);
    ASSERT_EQ(queue.Load().size(), 1u);
    EXPECT_EQ(queue.Load()[0].claimed, 3);
}

TEST(BoardsPostQueue, KeepsTheLatestGamesAndOneSecretToken) {
    Folder folder;
    BoardsPostQueue queue(folder.path);
    const std::vector<SentGame> games = {
        {12, "timer", "proven", 41, ""},
        {0, "stars", "refused", 0, "this game's version\tis not accepted"}};
    std::string error;
    ASSERT_TRUE(queue.SaveGames(games, error)) << error;
    const auto read = BoardsPostQueue(folder.path).LoadGames();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], games[0]);
    // The tab in the saved reason reads back as a space, which is why this game is not compared
    // whole as the first one is.
    EXPECT_EQ(read[1].reason, "this game's version is not accepted");

    const std::string token = queue.Token(error);
    // The alphabet below has 64 characters, 6 bits each, so 43 of them can hold 258 bits.
    EXPECT_GE(token.size(), 43u) << error;
    EXPECT_EQ(
        token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
    EXPECT_EQ(BoardsPostQueue(folder.path).Token(error), token);
    struct stat info {};
    ASSERT_EQ(stat((folder.path / BoardsPostQueue::kTokenFileName).c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ServiceSettings, TakesABoardsAddressAndNothingElse) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1:8028", true},
        {"https://boards.example.org", true},
        {"http://[::1]:8028", true},
        {"ftp://boards.example.org", false},
        {"http://", false},
        {"http://user@host", false},
        {"http://host/path", false},
        {"http://host:", false},
        {"http://host:123456", false},
        {"https://bo ards", false},
    };
    // Refused are another scheme, an empty host, a user name, a path, an empty port, a port of six
    // digits and a space.
    for (const Case& c : cases) EXPECT_EQ(snaptongue::IsBoardsUrl(c.url), c.ok) << c.url;
}

}  // namespace
