// The game as the boards' client: its games wait beside the save while the server is down and
// when the game is killed, and are proven once a server answers.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/services/boards_post_queue.h"
#include "tests/server/boards_server.h"

namespace {

using boardstest::BoardsServer;
using boardstest::TempFolder;
using nlohmann::json;
using snaptongue::BoardsPostQueue;

pid_t StartGame(const std::filesystem::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {SNAPTONGUE_BUILD_DIR "/app/snaptongue", "--headless", "--data-dir",
                               data.string(), "--log-level", "error"});
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

int Finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

json Board(const BoardsServer& server, const std::string& board) {
    const auto answer = server.Client().Get(("/v1/boards/" + board).c_str());
    return answer ? json::parse(answer->body, nullptr, false) : json();
}

TEST(BoardsClient, GamesWaitThroughAKillAndADownServerThenAreProven) {
    TempFolder folder;
    const std::string database = "sqlite:" + (folder.path() / "boards.sqlite").string();
    const std::filesystem::path data = folder.path() / "player";
    std::filesystem::create_directories(data);
    int port = 0;
    {
        // A port where nothing answers yet.
        BoardsServer probe(database);
        ASSERT_TRUE(probe.Running()) << probe.failure();
        port = probe.port();
    }
    std::ofstream(data / "services.cfg") << "boards.url=http://127.0.0.1:" << port << "\n";

    // A timer game played with the server down: it waits in the queue.
    ASSERT_EQ(Finish(StartGame(data, {"--autoplay", "--scene", "Level_Hangry", "--seed", "4"})), 0);
    BoardsPostQueue queue(data);
    ASSERT_EQ(queue.Load().size(), 1u);
    const int64_t kills = queue.Load()[0].claimed;

    // The game again, still without a server, killed while it tries.
    const pid_t killed = StartGame(data, {"--scene", "Start", "--frames", "100000000"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(killed, SIGKILL);
    Finish(killed);
    std::vector<std::string> damaged;
    ASSERT_EQ(queue.Load(&damaged).size(), 1u);
    EXPECT_TRUE(damaged.empty());

    // With the server up, the next session sends it, and plays on from the title to a won
    // level, which is recorded in the middle of the session and proven too.
    BoardsServer server(database, {}, port);
    ASSERT_TRUE(server.Running()) << server.failure();
    ASSERT_EQ(Finish(StartGame(data, {"--autoplay", "--scene", "Start", "--frames", "9000"})), 0);
    EXPECT_TRUE(queue.Load().empty());
    json timer, stars;
    for (int i = 0; i < 400 && Board(server, "stars").value("players", 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    timer = Board(server, "timer");
    stars = Board(server, "stars");
    ASSERT_EQ(timer.value("players", 0), 1) << timer.dump();
    EXPECT_EQ(timer["top"][0]["score"], kills);
    ASSERT_EQ(stars.value("players", 0), 1) << stars.dump();
    EXPECT_GE(stars["top"][0]["score"], 1);
    // What became of them is kept beside the save for the board screen.
    const auto sent = queue.LoadGames();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().board, "timer");
}

}  // namespace
