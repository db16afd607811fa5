/*
 * Answers the boards' HTTP requests with JSON, standing between the web server, the store and the
 * verifier. Each request first passes the handler that runs before routing, which sets the
 * cross-origin headers and charges the address's allowance; then its route calls one member
 * function. The functions that write on a player's behalf go through Holder, which turns the
 * bearer token into a player and charges a second allowance. A posted game is stored as pending
 * and queued with the verifier, so its client gets an answer before the verdict and asks again
 * later.
 */
#include "server/boards_api.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/build_id.h"
#include "server/display_name.h"
#include "server/secrets.h"
#include "server/verdict.h"

namespace snaptongue::boards {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr const char* kJson = "application/json";
// The error texts in PlayerGames and Board spell these limits out as numbers, so a change here
// needs one there too.
constexpr int kMaxTop = 100;
constexpr int kMaxSpan = 10;
constexpr int kMaxRecent = 50;
constexpr size_t kMaxJsonBytes = 4096;  // a name change

// dump() throws on a string that isn't valid UTF-8, in which case the exception handler in Install
// answers with 500 instead.
void Answer(Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), kJson);
}

void Error(Response& response, int status, const std::string& message) {
    Answer(response, status, json{{"error", message}});
}

// The level and the reason are left out when they don't apply, so a client must treat both as
// optional.
json GameJson(const GameRecord& game) {
    json out{{"game", game.id},     {"player", game.player}, {"status", StatusName(game.status)},
             {"board", game.board}, {"score", game.score},   {"posted_at", game.postedAt}};
    if (game.level > 0) out["level"] = game.level;
    if (!game.reason.empty()) out["reason"] = game.reason;
    return out;
}

json RowsJson(const std::vector<BoardRow>& rows) {
    // Starts as an array so that a board without rows is sent as [] and not as null.
    json out = json::array();
    for (const BoardRow& row : rows)
        out.push_back(
            {{"rank", row.rank}, {"player", row.player}, {"name", row.name}, {"score", row.score}});
    return out;
}

// A whole number parameter, `fallback` when absent; empty when it is there but bad.
std::optional<int64_t> NumberParam(const Request& request, const char* name, int64_t fallback,
                                   int64_t min, int64_t max) {
    // The fallback isn't held to the range, which lets PostGame use -1 for "absent" although a
    // client can't send -1 itself.
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end is checked as well:
    // "12x" parses as 12 but is refused. Empty text, a leading space or plus sign and a number too
    // large for 64 bits are refused too.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// The route patterns let hex ids of any length through, and query parameters aren't matched by a
// pattern at all, so the exact form is checked here.
bool IsPlayerId(const std::string& id) {
    return id.size() == 12 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The name a JSON body asks for, or the problem with it.
std::optional<std::string> NameIn(const Request& request, std::string& problem) {
    // The server's own body limit is sized for replays; names get this much smaller one, applied
    // before any parsing.
    if (request.body.size() > kMaxJsonBytes) {
        problem = "the body is too large";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which isn't an object
    // and so fails the next test like any other wrong body.
    const json body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
        problem = "the body must be a JSON object with a \"name\" string";
        return std::nullopt;
    }
    std::string name = body["name"].get<std::string>();
    problem = DisplayNameProblem(name);
    if (!problem.empty()) return std::nullopt;
    return name;
}

}  // namespace

// The two limiters have different keys: addresses_ counts by client address before routing,
// players_ by token hash in Holder.
BoardsApi::BoardsApi(const ServerOptions& options, BoardStore& store, Verifier& verifier)
    : options_(options),
      store_(store),
      verifier_(verifier),
      addresses_(options.requestsPerMinute, options.requestBurst),
      players_(options.postsPerMinute, options.postBurst) {}

std::string BoardsApi::Address(const Request& request) const {
    // The header counts only behind a proxy that sets it; on a direct connection a client could
    // write any value there and so choose its own limiter key.
    if (options_.behindProxy && request.has_header("X-Real-IP"))
        return request.get_header_value("X-Real-IP");
    return request.remote_addr;
}

// When this returns empty, the error answer is already written and the caller just returns. A call
// uses up some of the player's allowance and may create the player, so the callers check the
// request's content first.
std::optional<Player> BoardsApi::Holder(const Request& request, Response& response) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    const std::string token = header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : "";
    if (!IsWellFormedToken(token)) {
        Error(response, 401, "a player token is needed: Authorization: Bearer TOKEN");
        return std::nullopt;
    }
    // The hash is the key for both the limiter and the store; the token itself goes no further
    // than this function.
    const std::string hash = Sha256Hex(token);
    // Comes before the store is asked, so a request over the limit neither creates a player nor
    // costs a transaction.
    if (!players_.Allow(hash)) {
        response.set_header("Retry-After", std::to_string(players_.RetryAfter(hash)));
        Error(response, 429, "too many posts from this player; try again later");
        return std::nullopt;
    }
    // The default name matters only for a token not seen before; a known player keeps the stored
    // one.
    Player player = store_.PlayerForToken(hash, DefaultDisplayName(RandomHex(2)));
    return player;
}

// Must run before the server starts listening. The handlers keep this object's address, so it has
// to outlive the server's use of them.
void BoardsApi::Install(httplib::Server& server) {
    server.set_payload_max_length(options_.maxReplayBytes);
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(5);
    server.set_keep_alive_max_count(1000);
    // The server takes ownership of the pool this returns. The thread count is copied into the
    // lambda.
    server.new_task_queue = [threads = options_.threads] {
        return new httplib::ThreadPool(threads);
    };

    server.set_pre_routing_handler([this](const Request& request, Response& response) {
        // The origin headers are set before the limiter can refuse, because a browser hides an
        // answer without them from the page, and that would include the 429 and its waiting time.
        const std::string origin = request.get_header_value("Origin");
        if (!options_.origin.empty() && origin == options_.origin) {
            response.set_header("Access-Control-Allow-Origin", origin);
            response.set_header("Vary", "Origin");
        }
        const std::string address = Address(request);
        if (!addresses_.Allow(address)) {
            response.set_header("Retry-After", std::to_string(addresses_.RetryAfter(address)));
            Error(response, 429, "too many requests from this address; try again later");
            return httplib::Server::HandlerResponse::Handled;
        }
        // No route handles OPTIONS, so a browser's preflight is answered in full here. It has
        // already been charged to the address like any other request.
        if (request.method == "OPTIONS") {
            if (options_.origin.empty() || origin != options_.origin) {
                Error(response, 403, "this origin may not call the boards");
            } else {
                response.status = 204;
                response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
                response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
                response.set_header("Access-Control-Max-Age", "600");
            }
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler([](const Request&, Response& response) {
        // This handler also runs for error answers the member functions wrote themselves; their
        // body is kept, and only the library's own bare errors get a text.
        if (!response.body.empty()) return;
        if (response.status == 413)
            Error(response, 413, "the body is larger than the server takes");
        else if (response.status == 404)
            Error(response, 404, "no such resource");
        else
            Error(response, response.status, "the request was refused");
    });
    server.set_exception_handler(
        [](const Request& request, Response& response, std::exception_ptr e) {
            // The details go to the server's log while the client gets a fixed sentence. This is
            // also where a StoreError from any route ends up.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& error) {
                std::cerr << "snaptongue-boards: " << request.method << " " << request.path << ": "
                          << error.what() << "\n";
            } catch (...) {
            }
            Error(response, 500, "the server could not answer; try again later");
        });

    using Member = void (BoardsApi::*)(const Request&, Response&);
    const auto bind = [this](Member member) {
        return [this, member](const Request& q, Response& r) { (this->*member)(q, r); };
    };
    server.Get("/v1/health", bind(&BoardsApi::Health));
    server.Post("/v1/players", bind(&BoardsApi::Register));
    server.Put(R"(/v1/players/([0-9a-f]+))", bind(&BoardsApi::Rename));
    server.Get(R"(/v1/players/([0-9a-f]+)/games)", bind(&BoardsApi::PlayerGames));
    server.Post("/v1/games", bind(&BoardsApi::PostGame));
    // The pattern admits digits only, so the one way the number can fail to parse in GetGame is by
    // being too large.
    server.Get(R"(/v1/games/([0-9]+))", bind(&BoardsApi::GetGame));
    server.Get(R"(/v1/boards/([a-z0-9-]+))", bind(&BoardsApi::Board));
}

void BoardsApi::Health(const Request&, Response& response) {
    Answer(response, 200,
           {{"status", "ok"}, {"build", app::BuildId()}, {"waiting", verifier_.Waiting()}});
}

void BoardsApi::Register(const Request& request, Response& response) {
    std::string problem;
    std::optional<std::string> name;
    // The body is optional: an empty one registers under the default name, or returns the existing
    // player if the token is known. A bad name is refused before Holder, so it creates no player.
    if (!request.body.empty()) {
        name = NameIn(request, problem);
        if (!name) return Error(response, 400, problem);
    }
    const std::optional<Player> player = Holder(request, response);
    if (!player) return;
    if (name && *name != player->name) store_.Rename(player->id, *name);
    // The player was read before the rename, so a requested name takes precedence over the one in
    // the record.
    Answer(response, 200, {{"player", player->id}, {"name", name.value_or(player->name)}});
}

void BoardsApi::Rename(const Request& request, Response& response) {
    std::string problem;
    const std::optional<std::string> name = NameIn(request, problem);
    if (!name) return Error(response, 400, problem);
    const std::optional<Player> player = Holder(request, response);
    if (!player) return;
    // The token alone decides who is calling; the id in the path only has to agree with it.
    if (player->id != request.matches[1].str())
        return Error(response, 403, "this token is not that player's");
    store_.Rename(player->id, *name);
    Answer(response, 200, {{"player", player->id}, {"name", *name}});
}

void BoardsApi::PostGame(const Request& request, Response& response) {
    // Without the parameter this holds -1, so claimed=0 remains a real claim of zero. The upper
    // bound is 1073741824.
    const std::optional<int64_t> claimed = NumberParam(request, "claimed", -1, 0, 1 << 30);
    if (!claimed) return Error(response, 400, "claimed must be a whole number from 0");
    const app::ReplayReadResult read = app::ReadReplay(request.body);
    if (!read.replay) return Error(response, 400, "the body is not a replay: " + read.error);
    // A replay refused here is answered at once and not stored, so it has no game id to ask after
    // later.
    const Admission admission = Admit(*read.replay, app::BuildId(), options_.verifier.frameLimit);
    if (!admission.refusal.empty())
        return Answer(response, 422, {{"status", "refused"}, {"reason", admission.refusal}});
    const std::optional<Player> player = Holder(request, response);
    if (!player) return;
    // The place in the queue is taken before the game is stored, so a full queue leaves no pending
    // row behind. From here on, each way out must either release the place or hand it on with
    // Enqueue.
    if (!verifier_.Reserve()) {
        response.set_header("Retry-After", "30");
        return Error(response, 503, "the server is too busy to check games; try again later");
    }
    std::optional<PostResult> posted;
    try {
        posted = store_.AddGame(player->id, Sha256Hex(request.body), request.body, admission.board);
    } catch (...) {
        verifier_.Release();
        throw;
    }
    // A repeated replay needs no second check, and another player's replay gets none, so both give
    // the place back.
    if (!posted || !posted->isNew) verifier_.Release();
    if (!posted) return Error(response, 409, "this replay was posted by another player");
    if (posted->isNew) {
        VerifyJob job{posted->game.id, admission.board, request.body, std::nullopt};
        if (*claimed >= 0) job.claimed = *claimed;
        verifier_.Enqueue(std::move(job));
    }
    // 202 says the verdict is still to come. 200 marks a repeat and carries the game as it stands
    // now, which may be pending, proven or refused.
    Answer(response, posted->isNew ? 202 : 200, GameJson(posted->game));
}

void BoardsApi::GetGame(const Request& request, Response& response) {
    int64_t id = 0;
    const std::string text = request.matches[1].str();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // An id too large for 64 bits can't belong to a stored game, so it gets the same 404 as an
    // unknown one.
    const std::optional<GameRecord> game =
        error == std::errc() ? store_.FindGame(id) : std::nullopt;
    if (!game) return Error(response, 404, "no such game");
    Answer(response, 200, GameJson(*game));
}

void BoardsApi::PlayerGames(const Request& request, Response& response) {
    const std::string id = request.matches[1].str();
    const std::optional<int64_t> limit = NumberParam(request, "limit", 10, 1, kMaxRecent);
    if (!limit) return Error(response, 400, "limit must be from 1 to 50");
    // The form is tested first, so a malformed id costs no database call. A known player without
    // games gets an empty list and not a 404.
    if (!IsPlayerId(id) || !store_.FindPlayer(id)) return Error(response, 404, "no such player");
    json games = json::array();
    for (const GameRecord& game : store_.RecentGames(id, static_cast<int>(*limit)))
        games.push_back(GameJson(game));
    Answer(response, 200, {{"player", id}, {"games", games}});
}

void BoardsApi::Board(const Request& request, Response& response) {
    const std::string board = request.matches[1].str();
    if (!IsBoardName(board)) return Error(response, 404, "no such board");
    const std::optional<int64_t> limit = NumberParam(request, "limit", 10, 1, kMaxTop);
    const std::optional<int64_t> span = NumberParam(request, "span", 3, 0, kMaxSpan);
    if (!limit || !span)
        return Error(response, 400, "limit must be from 1 to 100, span from 0 to 10");
    // The count, the top rows and the rows around a player come from separate transactions, so a
    // score recorded in between can make them differ slightly.
    json body{{"board", board},
              {"players", store_.PlayerCount(board)},
              {"top", RowsJson(store_.Top(board, static_cast<int>(*limit)))}};
    // The span is checked even when this parameter is absent. A span of 0 gives just the player's
    // own row, and a player not on the board gives an empty array.
    if (request.has_param("around")) {
        const std::string player = request.get_param_value("around");
        if (!IsPlayerId(player)) return Error(response, 400, "around must be a player id");
        body["around"] = RowsJson(store_.Around(board, player, static_cast<int>(*span)));
    }
    Answer(response, 200, body);
}

}  // namespace snaptongue::boards
