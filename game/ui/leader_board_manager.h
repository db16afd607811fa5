#pragma once
// Sign-in (once per process), score posting to the "stars" and "timer" leaderboards, and the
// service's leaderboard screen. The flags outlive scenes: the service answers through
// callbacks that only set them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
}

namespace snaptongue {

class GameService;
class LocalGameService;
class LevelManager;
class NotificationPopup;

// The Android leaderboard identifiers.
struct GPGSIds {
    static constexpr const char* leaderboard_star_count = "CgkIQw4Tz8LpEAIQAQ";
    static constexpr const char* leaderboard_timer_mode_bugs = "CgkIQw4Tz8LpEAIQAg";
};

class LeaderBoardManager : public engine::Component {
  public:
    engine::Ref<NotificationPopup> notificationPopup;
    engine::Ref<LevelManager> levelManager;
    // Set by authoring or a test; left empty, Awake puts the local service in the data folder.
    std::shared_ptr<GameService> gameService;

    // The local service in the data folder, the player signing in as `signsIn` says: what
    // Awake puts there when none was set.
    static std::shared_ptr<LocalGameService> LocalService(engine::Engine& engine, bool signsIn);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SignIn();
    void PostToLeaderBoard(const std::string& leaderboardType, int64_t value);
    void RetrieveLeaderBoards();

    // The identifier of a leaderboard type on this platform; empty for an unknown type.
    std::string LeaderboardId(const std::string& leaderboardType) const;
    static std::string LeaderboardIdOn(const std::string& leaderboardType,
                                       engine::Platform platform);

    static bool ReportSuccess() { return reportSuccess; }
    static bool IsSignedIn() { return isSignedIn; }
    static bool SignInAlreadyAttempted() { return signInAlreadyAttempted; }

  private:
    friend void ResetProcessState();
    static void ForgetSignIn() { reportSuccess = isSignedIn = signInAlreadyAttempted = false; }
    // What outlives a scene: the service's last answers, and whether sign-in was asked for.
    static inline bool reportSuccess = false;
    static inline bool isSignedIn = false;
    static inline bool signInAlreadyAttempted = false;
};

// On a leaderboard button: opens the boards through the scene's manager.
class LoadLeaderboard : public engine::Component {
  public:
    void Start() override;
    void ButtonPress();

  private:
    engine::Ref<LeaderBoardManager> leaderBoardManager;
};

}  // namespace snaptongue
