/*
 * Turns each board call into a closure that makes one HTTP request and queues it for a detached
 * thread, which takes the requests in order. The closure gives back a BoardsAnswer, which waits in
 * a second queue until Poll() hands it to its callback on the polling thread. Both queues and the
 * stopping flag sit in a shared Line under one mutex, so the thread can finish its request after
 * the client is gone.
 */
#include "app/boards_http_client.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

namespace snaptongue::app {
namespace {

using nlohmann::json;

// The body must be a JSON object, since value() throws on other kinds. The int64_t defaults also
// set the type read, so large scores are not cut to an int.
BoardsGame GameOf(const json& body) {
    return {body.value("game", int64_t{0}), body.value("status", ""), body.value("reason", ""),
            body.value("board", ""), body.value("score", int64_t{0})};
}

std::vector<BoardsRow> RowsOf(const json& rows) {
    std::vector<BoardsRow> out;
    if (!rows.is_array()) return out;
    for (const json& row : rows)
        out.push_back({row.value("rank", int64_t{0}), row.value("player", ""),
                       row.value("name", ""), row.value("score", int64_t{0})});
    return out;
}

// What an HTTP answer means for the game: taken, refused for good, or to be tried again.
BoardsAnswer AnswerOf(const httplib::Result& result) {
    BoardsAnswer answer;
    if (!result) return answer;  // no connection: later
    // With exceptions off, a body that is not JSON parses to a discarded value, which fails
    // is_object() below and so counts as an answer to retry.
    const json body = json::parse(result->body, nullptr, false);
    const int status = result->status;
    if (status == 429 || status == 503 || status >= 500 || !body.is_object()) {
        answer.retryAfterSeconds = std::atoi(result->get_header_value("Retry-After").c_str());
        return answer;
    }
    if (status >= 400) {
        answer.outcome = BoardsOutcome::refused;
        answer.reason = body.value("reason", body.value("error", "refused"));
        return answer;
    }
    answer.outcome = BoardsOutcome::answered;
    answer.player = body.value("player", "");
    answer.game = GameOf(body);
    answer.view = {body.value("board", ""), body.value("players", int64_t{0}),
                   RowsOf(body.value("top", json())), RowsOf(body.value("around", json()))};
    return answer;
}

// A connection per request: they are few, and a dead one is never kept.
httplib::Client Connect(const std::string& url) {
    httplib::Client client(url);
    client.set_connection_timeout(5);
    client.set_read_timeout(15);
    client.set_write_timeout(30);
    return client;
}

httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

}  // namespace

HttpBoardsClient::HttpBoardsClient(std::string url)
    : url_(std::move(url)), line_(std::make_shared<Line>()) {
    std::thread(Run, line_).detach();
}

HttpBoardsClient::~HttpBoardsClient() {
    {
        std::lock_guard lock(line_->mutex);
        line_->stopping = true;
        // Requests not yet begun are dropped, and answers not yet polled go without their
        // callbacks.
        line_->work.clear();
    }
    line_->wake.notify_all();
}

void HttpBoardsClient::Queue(Work work, Done done) {
    {
        std::lock_guard lock(line_->mutex);
        line_->work.emplace_back(std::move(work), std::move(done));
    }
    line_->wake.notify_one();
}

void HttpBoardsClient::Run(std::shared_ptr<Line> line) {
    for (;;) {
        std::pair<Work, Done> job;
        {
            std::unique_lock lock(line->mutex);
            line->wake.wait(lock, [&] { return line->stopping || !line->work.empty(); });
            if (line->stopping) return;
            job = std::move(line->work.front());
            line->work.pop_front();
        }
        // The request runs with the mutex free, or Queue() and Poll() would block the frame loop
        // for as long as the network takes.
        BoardsAnswer answer = job.first();
        std::lock_guard lock(line->mutex);
        if (!line->stopping) line->answered.emplace_back(std::move(answer), std::move(job.second));
    }
}

void HttpBoardsClient::Poll() {
    std::deque<std::pair<BoardsAnswer, Done>> answered;
    {
        std::lock_guard lock(line_->mutex);
        // Swapping the queue out lets the callbacks run unlocked: one that asks for another
        // request calls Queue(), which takes the same mutex and would deadlock.
        answered.swap(line_->answered);
    }
    for (auto& [answer, done] : answered) done(answer);
}

void HttpBoardsClient::Register(const std::string& token, Done done) {
    // The closure copies the url instead of capturing this, as it can still be running after the
    // client is destroyed.
    Queue(
        [url = url_, token] {
            return AnswerOf(Connect(url).Post("/v1/players", Bearer(token), "", "text/plain"));
        },
        std::move(done));
}

void HttpBoardsClient::PostGame(const std::string& token, const std::string& replay,
                                std::optional<int64_t> claimed, Done done) {
    // A claim of 1200 gives /v1/games?claimed=1200; a claim of 0 is still sent, and no claim
    // leaves the query out.
    const std::string path =
        "/v1/games" + (claimed ? "?claimed=" + std::to_string(*claimed) : std::string());
    Queue(
        [url = url_, token, replay, path] {
            return AnswerOf(Connect(url).Post(path.c_str(), Bearer(token), replay, "text/plain"));
        },
        std::move(done));
}

void HttpBoardsClient::AskGame(int64_t game, Done done) {
    Queue(
        [url = url_, game] {
            return AnswerOf(Connect(url).Get(("/v1/games/" + std::to_string(game)).c_str()));
        },
        std::move(done));
}

void HttpBoardsClient::AskBoard(const std::string& board, const std::string& player, Done done) {
    std::string path = "/v1/boards/" + board + "?limit=3&span=1";
    if (!player.empty()) path += "&around=" + player;
    Queue([url = url_, path] { return AnswerOf(Connect(url).Get(path.c_str())); }, std::move(done));
}

}  // namespace snaptongue::app
