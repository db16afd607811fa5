#pragma once
// The command line of snaptongue-boards (see docs/boards-api.md).

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "server/verifier.h"

namespace snaptongue::boards {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8028;
    std::string database = "sqlite:boards.sqlite";
    // The web page's origin ("https://play.example.org"): the only one whose scripts may call.
    std::string origin;
    // Behind a reverse proxy every request comes from it: take the address from X-Real-IP.
    bool behindProxy = false;
    int threads = 16;
    size_t maxReplayBytes = 1 << 20;
    double postsPerMinute = 6;  // per player, with a burst of postBurst
    double postBurst = 30;
    double requestsPerMinute = 600;  // per address, with a burst of requestBurst
    double requestBurst = 200;
    VerifierOptions verifier;
};

inline constexpr const char* kBoardsUsage =
    "usage: snaptongue-boards --listen HOST:PORT --database sqlite:FILE|postgresql://...\n"
    "         [--origin URL] [--behind-proxy] [--threads N] [--checkers N] [--queue N]\n"
    "         [--max-replay-bytes N] [--frame-limit N] [--seconds-limit S]\n"
    "         [--posts-per-minute N] [--post-burst N] [--requests-per-minute N]\n"
    "         [--request-burst N]\n";

// Empty and the reason in `error` when the line cannot be used.
std::optional<ServerOptions> ParseServerOptions(std::span<const std::string> args,
                                                std::string& error);

}  // namespace snaptongue::boards
