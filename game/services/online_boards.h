#pragma once
// The online boards' service of this process, when services.cfg names a server: set by the
// program before the first scene and kept for the process (it holds the queue being sent),
// used by every LeaderBoardManager and by the leaderboard screen in place of the local one.

#include <memory>

namespace snaptongue {

class BoardsGameService;

class OnlineBoards {
  public:
    static std::shared_ptr<BoardsGameService> Service() { return Held(); }
    static void Use(std::shared_ptr<BoardsGameService> service) { Held() = std::move(service); }

  private:
    static std::shared_ptr<BoardsGameService>& Held() {
        static std::shared_ptr<BoardsGameService> service;
        return service;
    }
};

}  // namespace snaptongue
