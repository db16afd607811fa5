#pragma once
// The online boards for a session whose services.cfg names a server (boards.url): the service
// every scene posts through, driven once a frame, and the recorder that hands it each timer
// game and each won level with its replay. Every frame then plays the fixed frame time, as a
// recording's do, so that the server can play the game again.

#include <memory>

#include "app/replay/game_recorder.h"

namespace engine {
class Engine;
}

namespace snaptongue {
class BoardsGameService;
}

namespace snaptongue::app {

class BoardsSession {
  public:
    // Empty when the data folder's services.cfg names no boards.
    static std::unique_ptr<BoardsSession> Start(engine::Engine& engine);
    ~BoardsSession();

    void AfterFrame();

  private:
    BoardsSession(engine::Engine& engine, std::shared_ptr<BoardsGameService> service);

    engine::Engine& engine_;
    std::shared_ptr<BoardsGameService> service_;
    GameRecorder recorder_;
};

}  // namespace snaptongue::app
