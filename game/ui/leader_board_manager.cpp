/*
 * Links a scene to the game service that handles sign-in, scores and the boards screen. Awake
 * chooses the service, Start activates it and asks for sign-in if no earlier scene has, and Update
 * hands it the frame time so it can deliver its answers. Those answers land in static flags, so a
 * callback needs no living component. LoadLeaderboard finds the manager at start and passes button
 * presses on to it.
 */
#include "game/ui/leader_board_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/services/apple_platform.h"
#include "game/services/boards_game_service.h"
#include "game/services/game_service.h"
#include "game/services/online_boards.h"
#include "game/services/service_settings.h"
#include "game/ui/notification_popup.h"

namespace snaptongue {

namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

std::shared_ptr<LocalGameService> LeaderBoardManager::LocalService(engine::Engine& engine,
                                                                   bool signsIn) {
    // The service gets pointers to the engine's log and clock, not its own, so the engine has to
    // outlive its use of them.
    return std::make_shared<LocalGameService>(engine.dataPath(), &engine.log(), &engine.clock(),
                                              signsIn);
}

void LeaderBoardManager::Awake() {
    // A service set beforehand wins, then the online one if there is any, and the local one is the
    // last resort. Start and Update use gameService unchecked and rely on this.
    if (gameService) return;
    if (auto online = OnlineBoards::Service()) {
        gameService = std::move(online);
        return;
    }
    gameService =
        LocalService(engine(), ProcessServiceSettings(engine().dataPath(), &log()).signIn);
}

void LeaderBoardManager::Start() {
    gameService->Activate();
    // The flag is static: a manager in a later scene activates its service but doesn't sign in
    // again until ForgetSignIn clears the flag.
    if (!signInAlreadyAttempted) {
        SignIn();
        signInAlreadyAttempted = true;
        log().Info("SignIn attempted");
    }
}

void LeaderBoardManager::Update() {
    gameService->DeliverAnswers(DeltaTime());
}

void LeaderBoardManager::SignIn() {
    // The answer only sets the process-wide flag, so it is safe after this scene is gone.
    gameService->Authenticate([](bool success) { isSignedIn = success; });
    log().Info(std::string("Google Play Sign In attempted.  Success: ") + TrueFalse(isSignedIn));
}

std::string LeaderBoardManager::LeaderboardId(const std::string& leaderboardType) const {
    return LeaderboardIdOn(leaderboardType, engine().platform());
}

std::string LeaderBoardManager::LeaderboardIdOn(const std::string& leaderboardType,
                                                engine::Platform platform) {
    // The platform is a parameter, so the identifiers of either family can be asked for on any
    // device: "stars" gives "vbr.kz.stars" for Apple and the GPGSIds constant otherwise.
    const bool apple = IsApplePlatform(platform);
    if (leaderboardType == "stars") return apple ? "vbr.kz.stars" : GPGSIds::leaderboard_star_count;
    if (leaderboardType == "timer")
        return apple ? "vbr.kz.timer" : GPGSIds::leaderboard_timer_mode_bugs;
    // PostToLeaderBoard takes the empty identifier as an unknown type and sends no score.
    return {};
}

void LeaderBoardManager::PostToLeaderBoard(const std::string& leaderboardType, int64_t value) {
    const std::string id = LeaderboardId(leaderboardType);
    if (id.empty()) {
        log().Info("Leaderboard post failed.  Invalid leaderboard type: " + leaderboardType);
    } else {
        gameService->ReportScore(value, id, [](bool success) { reportSuccess = success; });
    }
    log().Info("Leaderboard posted value: " + std::to_string(value));
    log().Info("Leaderboard post success: " + leaderboardType + ": " + TrueFalse(reportSuccess));
}

void LeaderBoardManager::RetrieveLeaderBoards() {
    // Asks the service itself and not the isSignedIn flag, which holds only the last answer to
    // SignIn.
    if (gameService->IsAuthenticated()) {
        gameService->ShowLeaderboardUI();
        log().Info("Integrating with leaderboard");
        return;
    }
    if (NotificationPopup* popup = notificationPopup.get()) popup->NotSignedIn();
    log().Info("ShowLeaderBoard FAILED - User not Signed In");
}

void LoadLeaderboard::Start() {
    // Looked up once, so the manager has to be in the scene by now; without one the button does
    // nothing.
    leaderBoardManager = FindObjectOfType<LeaderBoardManager>();
}

void LoadLeaderboard::ButtonPress() {
    if (leaderBoardManager) leaderBoardManager->RetrieveLeaderBoards();
}

}  // namespace snaptongue
