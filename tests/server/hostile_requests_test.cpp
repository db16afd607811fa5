// Requests a hostile or broken client makes: each gets a clear error, and nothing is stored.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/build_id.h"
#include "app/replay/replay_file.h"
#include "tests/server/boards_server.h"

namespace {

using boardstest::BoardsServer;
using boardstest::TempFolder;
using nlohmann::json;

// Both tokens are long enough to be accepted, unlike the "Bearer abc" of the short token row.
const std::string kToken = "a-token-that-is-long-enough-0123456789ABCDEF";
const std::string kOtherToken = "another-token-long-enough-0123456789ABCDEF";

// A replay that reads well but was never played (it is refused at the door).
std::string ReplayText(const std::string& build, const std::string& scene) {
    snaptongue::app::Replay replay;
    replay.buildId = build;
    replay.scene = scene;
    replay.width = 1280;
    replay.height = 720;
    replay.frameTime = 1.0f / 60;
    replay.frames = 2;
    // One hash for each of the two frames, so the replay is consistent in itself and a refusal
    // comes from its build, its scene or the request around it.
    replay.frameHashes = {1, 2};
    return snaptongue::app::WriteReplay(replay);
}

// One request and the answer expected for it. The token is the whole Authorization value, scheme
// included, so that a row can send "Basic" in place of "Bearer". Send reads neither status nor
// error, which is why the calls outside the table leave them 0 and empty.
struct Request {
    const char* what;
    const char* method;
    std::string path;
    std::string token;
    std::string body;
    int status;
    // An empty piece is found in any text, so such a row checks the status alone.
    std::string error;  // a piece of the answer
};

// Any method other than GET and PUT goes out as a POST, and a GET drops the body. The result holds
// no response when the connection itself fails.
httplib::Result Send(httplib::Client& client, const Request& r) {
    httplib::Headers headers;
    // An empty token leaves the header out altogether, which is the "no token" case.
    if (!r.token.empty()) headers.emplace("Authorization", r.token);
    const std::string method = r.method;
    if (method == "GET") return client.Get(r.path.c_str(), headers);
    if (method == "PUT") return client.Put(r.path.c_str(), headers, r.body, "application/json");
    return client.Post(r.path.c_str(), headers, r.body, "text/plain");
}

// The players are made first because the name rows need a real id. The rows then run against one
// server, and the checks after the loop look at what all of them together left behind.
TEST(BoardsServer, RefusesHostileRequestsAndStoresNothing) {
    TempFolder folder;
    // The limit is lowered so that the oversized row needs only 70000 bytes to pass 65536.
    BoardsServer server("sqlite:" + (folder.path() / "boards.sqlite").string(),
                        {"--max-replay-bytes", "65536"});
    ASSERT_TRUE(server.Running()) << server.failure();
    httplib::Client client = server.Client();
    const std::string bearer = "Bearer " + kToken;
    // Two players, one of whom renames the other.
    const json me = json::parse(Send(client, {"", "POST", "/v1/players", bearer, "", 0, ""})->body);
    Send(client, {"", "POST", "/v1/players", "Bearer " + kOtherToken, "", 0, ""});
    const std::string id = me["player"];

    // Replays with this build's id get past the version check, so the scene and claim rows fail
    // for the reason they name. The "other build" row shows the answer to a different id.
    const std::string build(snaptongue::app::BuildId());
    const Request requests[] = {
        {"no token", "POST", "/v1/games", "", ReplayText(build, "Level_Hangry"), 401, "token"},
        {"short token", "POST", "/v1/games", "Bearer abc", ReplayText(build, "Level_Hangry"), 401,
         "token"},
        {"not bearer", "POST", "/v1/games", "Basic " + kToken, ReplayText(build, "Level_Hangry"),
         401, "token"},
        {"not a replay", "POST", "/v1/games", bearer, "GET / HTTP/1.1\r\n", 400, "not a replay"},
        {"oversized", "POST", "/v1/games", bearer, std::string(70000, 'x'), 413, "larger"},
        {"other build", "POST", "/v1/games", bearer, ReplayText("0123456789abcdef", "Level_Hangry"),
         422, "this game's version is not accepted; update it"},
        {"unranked scene", "POST", "/v1/games", bearer, ReplayText(build, "Start"), 422,
         "only timer-mode"},
        {"bad claim", "POST", "/v1/games?claimed=-4", bearer, ReplayText(build, "Level_Hangry"),
         400, "claimed"},
        {"other's name", "PUT", "/v1/players/" + std::string(12, 'a'), bearer,
         R"({"name":"Mallory"})", 403, "not that player's"},
        {"bidi name", "PUT", "/v1/players/" + id, bearer, "{\"name\":\"evil\u202egnp.exe\"}", 400,
         "formatting"},
        {"long name", "PUT", "/v1/players/" + id, bearer,
         R"({"name":"abcdefghijklmnopqrstuvwxyz"})", 400, "longer"},
        {"name not JSON", "PUT", "/v1/players/" + id, bearer, "name=x", 400, "JSON"},
        {"no such board", "GET", "/v1/boards/everything", "", "", 404, "no such board"},
        {"bad limit", "GET", "/v1/boards/timer?limit=100000", "", "", 400, "limit"},
        {"bad around", "GET", "/v1/boards/timer?around=%27%3B--", "", "", 400, "player id"},
        {"no such game", "GET", "/v1/games/99", "", "", 404, "no such game"},
        {"no such path", "GET", "/v1/../../etc/passwd", "", "", 404, ""},
    };
    // The rows share one address, and most of them one token, so the server's default allowances
    // have to cover the whole table. Otherwise a late row would get 429 in place of its own
    // status.
    for (const Request& r : requests) {
        SCOPED_TRACE(r.what);
        const httplib::Result result = Send(client, r);
        // The lines below dereference the result, so a request without a response has to end the
        // test here.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, r.status) << result->body;
        // Parsing is told not to throw, but value() below needs an object, so every refusal, even
        // the one for an unknown path, has to answer with a JSON object.
        const json body = json::parse(result->body, nullptr, false);
        // The piece is looked for in "error", or in "reason" when the answer has no "error".
        EXPECT_NE(body.value("error", body.value("reason", "")).find(r.error), std::string::npos)
            << result->body;
    }
    // Nothing stored: no game, the name unchanged, empty boards.
    EXPECT_EQ(
        json::parse(client.Get(("/v1/players/" + id + "/games").c_str())->body)["games"].size(),
        0u);
    EXPECT_EQ(json::parse(client.Get("/v1/boards/timer")->body)["players"], 0);
    // A good name with the same id and token goes through, so the name rows for this player were
    // refused for what they carried and not because renaming fails in general.
    const json renamed = json::parse(Send(client, {"", "PUT", "/v1/players/" + id, bearer,
                                                   R"({"name":"Grenouille Verte"})", 0, ""})
                                         ->body);
    EXPECT_EQ(renamed["name"], "Grenouille Verte");
}

// With both rates at 0 nothing refills, so the bursts are the whole allowance and the counts do
// not depend on how fast the test runs.
TEST(BoardsServer, LimitsEachPlayerAndAddress) {
    TempFolder folder;
    BoardsServer server("sqlite:" + (folder.path() / "boards.sqlite").string(),
                        {"--posts-per-minute", "0", "--post-burst", "2", "--requests-per-minute",
                         "0", "--request-burst", "6"});
    ASSERT_TRUE(server.Running()) << server.failure();
    httplib::Client client = server.Client();
    const httplib::Headers mine = {{"Authorization", "Bearer " + kToken}};
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i)
        statuses.push_back(client.Post("/v1/players", mine, "", "text/plain")->status);
    // The burst of 2 posts covers the first two, and the third is refused.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429}));
    // The address's allowance runs out too, for reads as well.
    while (statuses.size() < 7) statuses.push_back(client.Get("/v1/health")->status);
    // Three posts and four reads make seven requests against a burst of 6. The last one is refused
    // only if the refused post counted against the address as well.
    EXPECT_EQ(statuses.back(), 429);
    const httplib::Result refused = client.Get("/v1/health");
    EXPECT_TRUE(refused->has_header("Retry-After"));
}

// A browser lets a page read an answer from another origin only if Access-Control-Allow-Origin
// permits it. The configured origin gets that header and the other one does not.
TEST(BoardsServer, AnswersOnlyThePagesOrigin) {
    TempFolder folder;
    BoardsServer server("sqlite:" + (folder.path() / "boards.sqlite").string(),
                        {"--origin", "https://play.example.org"});
    ASSERT_TRUE(server.Running()) << server.failure();
    httplib::Client client = server.Client();
    const auto ours = client.Get("/v1/health", {{"Origin", "https://play.example.org"}});
    EXPECT_EQ(ours->get_header_value("Access-Control-Allow-Origin"), "https://play.example.org");
    const auto theirs = client.Get("/v1/health", {{"Origin", "https://evil.example.com"}});
    EXPECT_FALSE(theirs->has_header("Access-Control-Allow-Origin"));
    // OPTIONS is the preflight a browser sends before some cross-origin requests. A 403 here keeps
    // the foreign page's real request from being sent, while 204 lets the configured page go on.
    EXPECT_EQ(client.Options("/v1/games", {{"Origin", "https://evil.example.com"}})->status, 403);
    EXPECT_EQ(client.Options("/v1/games", {{"Origin", "https://play.example.org"}})->status, 204);
}

}  // namespace
