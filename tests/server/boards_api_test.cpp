// The boards against a real server process: games proven by their replays and ranked at what
// they prove, whatever their client claims, on SQLite and on PostgreSQL.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "game/flow/scene_names.h"
#include "game/play/daily_challenge.h"
#include "tests/server/boards_server.h"

namespace {

using boardstest::BoardsServer;
using boardstest::PostgresCluster;
using boardstest::TempFolder;
using nlohmann::json;
using snaptongue::app::Replay;

const std::string kToken = "token-of-the-first-player-0123456789abcdef";
const std::string kOtherToken = "token-of-another-player-0123456789abcdefgh";

Replay Record(const std::string& scene, std::optional<int> level, uint64_t seed) {
    snaptongue::app::SessionPlan plan;
    plan.config.backend = engine::BackendKind::Headless;
    plan.config.logToStderr = false;
    plan.config.seed = seed;
    plan.scene = scene;
    plan.level = level;
    plan.autoplay = true;
    plan.record = true;
    return *snaptongue::app::RunSession(plan).recorded;
}

struct Answer {
    int status = 0;
    json body;
};

Answer Post(const BoardsServer& server, const std::string& body, const std::string& token,
            const std::string& query = "") {
    httplib::Client client = server.Client();
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const auto result = client.Post(("/v1/games" + query).c_str(), headers, body, "text/plain");
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
}

Answer Get(const BoardsServer& server, const std::string& path) {
    const auto result = server.Client().Get(path.c_str());
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
}

// The game once its replay has been played.
json Decided(const BoardsServer& server, int64_t game) {
    for (int i = 0; i < 600; ++i) {
        const Answer answer = Get(server, "/v1/games/" + std::to_string(game));
        if (answer.body.value("status", "") != "pending") return answer.body;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

json PostAndDecide(const BoardsServer& server, const Replay& replay, const std::string& token,
                   const std::string& query = "") {
    const Answer posted = Post(server, snaptongue::app::WriteReplay(replay), token, query);
    EXPECT_EQ(posted.status, 202) << posted.body.dump();
    return Decided(server, posted.body.value("game", int64_t{0}));
}

// The replay with its last frames cut away: it ends before its game does.
Replay Cut(Replay replay, int64_t frames) {
    replay.frames -= frames;
    replay.frameHashes.resize(static_cast<size_t>(replay.frames));
    std::erase_if(replay.events, [&](const auto& e) { return e.frame > replay.frames; });
    return replay;
}

// The replay with every aim moved across the field after the fact.
Replay Changed(Replay replay) {
    for (auto& event : replay.events) event.position.x = 1280 - event.position.x;
    return replay;
}

void ProvesAndRanks(const std::string& database) {
    BoardsServer server(database);
    ASSERT_TRUE(server.Running()) << server.failure();
    const Replay timer = Record("Level_Hangry", std::nullopt, 5);
    const Replay level = Record("Level_Campaign", 1, 3);

    // Proven at the kills the game judged, and ranked there.
    const json proven = PostAndDecide(server, timer, kToken);
    ASSERT_EQ(proven.value("status", ""), "proven") << proven.dump();
    const int64_t kills = proven["score"];
    EXPECT_GT(kills, 10);
    const std::string player = proven["player"];
    const json board = Get(server, "/v1/boards/timer?around=" + player).body;
    EXPECT_EQ(board["players"], 1);
    EXPECT_EQ(board["top"][0]["score"], kills);
    EXPECT_EQ(board["around"][0]["rank"], 1);

    // The same replay again, even with a raised claim: its first verdict, nothing added.
    const Answer again = Post(server, snaptongue::app::WriteReplay(timer), kToken,
                              "?claimed=" + std::to_string(kills + 50));
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["score"], kills);
    EXPECT_EQ(again.body["game"], proven["game"]);
    // Another player cannot take it.
    EXPECT_EQ(Post(server, snaptongue::app::WriteReplay(timer), kOtherToken).status, 409);

    // Tampered replays are refused, and the board keeps what was proven.
    struct Case {
        const char* what;
        Replay replay;
        std::string query;
        std::string reason;
    } cases[] = {
        {"cut", Cut(timer, 120), "", "ends before its game does"},
        {"input changed", Changed(timer), "", "goes another way at frame"},
        {"score raised", Record("Level_Hangry", std::nullopt, 6), "?claimed=999",
         "not the 999 claimed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const json refused = PostAndDecide(server, c.replay, kToken, c.query);
        EXPECT_EQ(refused.value("status", ""), "refused") << refused.dump();
        EXPECT_NE(refused.value("reason", "").find(c.reason), std::string::npos) << refused.dump();
    }
    EXPECT_EQ(Get(server, "/v1/boards/timer").body["top"][0]["score"], kills);

    // A won level counts its stars on the "stars" board.
    const json won = PostAndDecide(server, level, kToken, "?claimed=3");
    EXPECT_EQ(won.value("status", ""), "proven") << won.dump();
    EXPECT_EQ(won["level"], 1);
    EXPECT_EQ(Get(server, "/v1/boards/stars").body["top"][0]["score"], won["score"]);

    // The day's challenge counts on that day's board.
    const json daily = PostAndDecide(
        server, Record(snaptongue::scene::kLevelHangryDaily, std::nullopt, 9), kToken);
    EXPECT_EQ(daily.value("status", ""), "proven") << daily.dump();
    const std::string today =
        "daily-" + snaptongue::DayText(snaptongue::UtcDayNumber(std::chrono::system_clock::now()));
    EXPECT_EQ(daily.value("board", ""), today);
    EXPECT_EQ(Get(server, "/v1/boards/" + today).body["top"][0]["score"], daily["score"]);

    // The player's latest games, newest first, each with its verdict.
    const json games = Get(server, "/v1/players/" + player + "/games").body["games"];
    ASSERT_EQ(games.size(), 6u);
    EXPECT_EQ(games[1]["status"], "proven");
    EXPECT_EQ(games[2]["status"], "refused");
    EXPECT_EQ(games[5]["status"], "proven");
}

TEST(BoardsServer, ProvesAndRanksWithSqlite) {
    TempFolder folder;
    ProvesAndRanks("sqlite:" + (folder.path() / "boards.sqlite").string());
}

TEST(BoardsServer, ProvesAndRanksWithPostgresql) {
    const auto binaries = PostgresCluster::FindBinaries();
    if (!binaries) GTEST_SKIP() << "PostgreSQL is not installed (Debian's postgresql package)";
    PostgresCluster cluster(*binaries);
    ASSERT_TRUE(cluster.Running()) << cluster.failure();
    ProvesAndRanks(cluster.NewDatabase());
}

}  // namespace
