#pragma once
// The boards' HTTP API, version 1 (docs/boards-api.md): JSON out, every error as
// {"error": "..."} with its status, and nothing changed by a request that is refused.

#include <httplib.h>

#include "server/board_store.h"
#include "server/rate_limiter.h"
#include "server/server_options.h"
#include "server/verifier.h"

namespace snaptongue::boards {

class BoardsApi {
  public:
    BoardsApi(const ServerOptions& options, BoardStore& store, Verifier& verifier);
    // Sets the routes, limits and timeouts on `server`.
    void Install(httplib::Server& server);

  private:
    // The player the request's token belongs to, made on first use; empty (and the answer
    // set) when the request has no usable token or is over its player's rate.
    std::optional<Player> Holder(const httplib::Request& request, httplib::Response& response);
    std::string Address(const httplib::Request& request) const;

    void Health(const httplib::Request&, httplib::Response&);
    void Register(const httplib::Request&, httplib::Response&);
    void Rename(const httplib::Request&, httplib::Response&);
    void PostGame(const httplib::Request&, httplib::Response&);
    void GetGame(const httplib::Request&, httplib::Response&);
    void PlayerGames(const httplib::Request&, httplib::Response&);
    void Board(const httplib::Request&, httplib::Response&);

    const ServerOptions& options_;
    BoardStore& store_;
    Verifier& verifier_;
    RateLimiter addresses_;
    RateLimiter players_;
};

}  // namespace snaptongue::boards
