/*
 * Sets up the online boards for a session and feeds them finished games. Start() reads the
 * settings, builds the client and the service, and gives back null when there is no address or no
 * client. The recorder then calls back with a replay, the callback queues it under a board name,
 * and AfterFrame() drives recorder and service.
 */
#include "app/boards_session.h"

#ifndef __EMSCRIPTEN__
#include "app/boards_http_client.h"
#endif
#include "engine/core/engine.h"
#include "game/flow/scene_names.h"
#include "game/services/boards_game_service.h"
#include "game/services/online_boards.h"
#include "game/services/service_settings.h"
#include "game/ui/leader_board_manager.h"

namespace snaptongue::app {

namespace {

// The desktop speaks HTTP; the browser build has no client yet.
std::shared_ptr<BoardsClient> ClientFor(const std::string& url) {
#ifdef __EMSCRIPTEN__
    (void)url;
    return nullptr;
#else
    return std::make_shared<HttpBoardsClient>(url);
#endif
}

}  // namespace

std::unique_ptr<BoardsSession> BoardsSession::Start(engine::Engine& engine) {
    // The process's one reading of the file, which the menus and rewards share.
    const ServiceSettings& settings = ProcessServiceSettings(engine.dataPath(), &engine.log());
    if (settings.boardsUrl.empty()) return nullptr;
    std::shared_ptr<BoardsClient> client = ClientFor(settings.boardsUrl);
    if (!client) {
        engine.log().Warning(
            "The online boards are not in the browser build yet: games stay local");
        return nullptr;
    }
    auto service = std::make_shared<BoardsGameService>(
        LeaderBoardManager::LocalService(engine, settings.signIn), std::move(client),
        engine.dataPath(), &engine.log());
    service->Activate();
    engine.SetFixedTimeWindowed(true);
    engine.log().Info("Games go to the online boards at " + settings.boardsUrl);
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<BoardsSession>(new BoardsSession(engine, std::move(service)));
}

// service_ is declared before recorder_, so it is ready before the recorder gets a callback that
// uses it, and is destroyed after it.
BoardsSession::BoardsSession(engine::Engine& engine, std::shared_ptr<BoardsGameService> service)
    : engine_(engine),
      service_(std::move(service)),
      recorder_(engine, [this](const Replay& replay, const PlaySummary& end) {
          // A lost level has no stars to rank; every timer game has its kills.
          if (replay.scene == scene::kLevelHangry)
              service_->QueueGame("timer", end.result, WriteReplay(replay));
          else if (replay.scene == scene::kLevelHangryDaily)
              service_->QueueGame("daily", end.result, WriteReplay(replay));
          else if (end.state == "won")
              service_->QueueGame("stars", end.stars, WriteReplay(replay));
      }) {
    OnlineBoards::Use(service_);
}

BoardsSession::~BoardsSession() {
    // This runs before the members are destroyed, so the engine and OnlineBoards are told while
    // the recorder and the service still exist.
    engine_.SetSceneObserver(nullptr);
    OnlineBoards::Use(nullptr);
}

void BoardsSession::AfterFrame() {
    // The recorder goes first, so a game it queues in this frame is there when the service is
    // pumped.
    recorder_.AfterFrame();
    service_->Pump(engine_.time().deltaTime);
}

}  // namespace snaptongue::app
