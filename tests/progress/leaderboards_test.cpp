/*
 * Tests how LeaderBoardManager signs in, posts scores and opens the leaderboard screen through a
 * game service. Start builds a one-scene game with a notification popup and a manager; when no
 * service is passed in, the manager works with a LocalGameService, whose requests, posts and file
 * the tests read back. That service answers only after some game time, so tests step the clock to
 * compare the state before and after an answer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/popups.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/ui_text.h"
#include "game/services/game_service.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/notification_popup.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// A platform service whose player never signs in.
class SignedOutService final : public GameService {
  public:
    void Activate() override {}
    // Answers inside the call itself, which is why DeliverAnswers has nothing to do here.
    void Authenticate(Answer answer) override { answer(false); }
    bool IsAuthenticated() const override { return false; }
    void ReportScore(int64_t, const std::string&, Answer answer) override { answer(false); }
    // Counts the calls, so a test can show that the screen was never asked for.
    void ShowLeaderboardUI() override { ++screensShown; }
    void DeliverAnswers(float) override {}
    int screensShown = 0;
};

class Leaderboards : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // A second call within one test replaces the game, and popup and manager then point into the
    // new scene.
    LeaderBoardManager& Start(engine::Platform platform = engine::Platform::Android,
                              std::shared_ptr<GameService> service = nullptr) {
        testsupport::HeadlessOptions options;
        options.platform = platform;
        game = OneScene(
            [this, service](engine::Scene& s) {
                popup = &content::BuildNotificationPopup(s);
                manager = &s.CreateEntity("Leaderboards").AddComponent<LeaderBoardManager>();
                manager->notificationPopup = popup;
                // Set while the scene is being built, so a service passed in is in place before
                // the first frame is stepped.
                manager->gameService = service;
            },
            options);
        game->StepFrames(1);
        return *manager;
    }
    // The cast is to a reference, so a manager holding another kind of service raises
    // std::bad_cast instead of giving a null.
    LocalGameService& Local() { return dynamic_cast<LocalGameService&>(*manager->gameService); }
    // Returns the whole file as text; a file that cannot be opened gives an empty string.
    std::string PostsFile() const {
        std::ifstream in(game->dataDir() / LocalGameService::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    NotificationPopup* popup = nullptr;
    LeaderBoardManager* manager = nullptr;
};

TEST_F(Leaderboards, TheFirstManagerSignsInOncePerProcess) {
    Start();
    EXPECT_EQ(Local().AuthenticationRequests(), 1);
    // False does not mean a refusal here: the line is logged before the answer has come.
    EXPECT_TRUE(game->Logged("Google Play Sign In attempted.  Success: False"));
    EXPECT_TRUE(game->Logged("SignIn attempted"));
    game->StepSeconds(LocalGameService::kSignInSeconds / 2);
    EXPECT_FALSE(LeaderBoardManager::IsSignedIn()) << "the answer comes a moment later";
    // The second half of the wait, with 0.05 seconds more to take the total past kSignInSeconds.
    game->StepSeconds(LocalGameService::kSignInSeconds / 2 + 0.05);
    EXPECT_TRUE(LeaderBoardManager::IsSignedIn());
    game->engine().LoadScene("Test");  // the next scene's manager
    game->StepFrames(2);
    // The new manager has a service of its own, whose count is still 0. The log spans both scenes
    // and holds a single attempt.
    EXPECT_EQ(Local().AuthenticationRequests(), 0);
    EXPECT_EQ(game->LogCount("SignIn attempted"), 1);
}

TEST_F(Leaderboards, StarsGoToThePlatformsBoardAndIntoTheLocalFile) {
    const std::pair<engine::Platform, const char*> cases[] = {
        {engine::Platform::Android, "CgkIQw4Tz8LpEAIQAQ"},
        {engine::Platform::IPhonePlayer, "vbr.kz.stars"},
        {engine::Platform::OSXPlayer, "vbr.kz.stars"},
        {engine::Platform::Other, "CgkIQw4Tz8LpEAIQAQ"}};
    for (const auto& [platform, id] : cases) {
        // Each platform gets a new game and service, so exactly one post and one line in the file
        // are expected every time.
        Start(platform).PostToLeaderBoard("stars", 57);
        ASSERT_EQ(Local().Posts().size(), 1u);
        EXPECT_EQ(Local().Posts()[0], (ScorePost{id, 57}));
        // Stamped by the game's clock (the harness starts it at 2024-01-01 12:00 UTC).
        EXPECT_EQ(PostsFile(), "{\"leaderboard\":\"" + std::string(id) +
                                   "\",\"value\":57,\"time\":\"2024-01-01T12:00:00Z\"}\n");
        EXPECT_TRUE(game->Logged("Leaderboard posted value: 57"));
    }
    // Looks up an id without posting. The iPad follows the same naming as the iPhone and OSX cases
    // above.
    EXPECT_EQ(Start(engine::Platform::IPadPlayer).LeaderboardId("timer"), "vbr.kz.timer");
    EXPECT_EQ(manager->LeaderboardId("hangry"), "");
}

TEST_F(Leaderboards, ThePostLogShowsTheAnswerToTheEarlierReport) {
    auto& m = Start();
    m.PostToLeaderBoard("timer", 80);
    // The report of 80 has just been sent and is not answered yet, so the log says False although
    // nothing was refused.
    EXPECT_TRUE(game->Logged("Leaderboard post success: timer: False"));
    game->StepSeconds(LocalGameService::kReportSeconds + 0.05);
    // The True logged by this call belongs to the report of 80, answered in the meantime, and not
    // to the 81 being sent now.
    m.PostToLeaderBoard("timer", 81);
    EXPECT_TRUE(game->Logged("Leaderboard post success: timer: True"));
}

TEST_F(Leaderboards, AnUnknownTypeIsLoggedAndNotReported) {
    auto& m = Start();
    m.PostToLeaderBoard("bugs", 5);
    EXPECT_TRUE(game->Logged("Leaderboard post failed.  Invalid leaderboard type: bugs"));
    EXPECT_TRUE(Local().Posts().empty());
}

TEST_F(Leaderboards, TheScreenOpensOnlyForASignedInPlayer) {
    Start().RetrieveLeaderBoards();
    EXPECT_TRUE(game->Logged("Integrating with leaderboard"));
    EXPECT_FALSE(popup->IsShown());

    // The test keeps its own share of the service, so the count can still be read after the
    // manager has been given it.
    auto signedOut = std::make_shared<SignedOutService>();
    Start(engine::Platform::Android, signedOut).RetrieveLeaderBoards();
    EXPECT_EQ(signedOut->screensShown, 0);
    EXPECT_TRUE(game->Logged("ShowLeaderBoard FAILED - User not Signed In"));
    // The second Start has set popup again, so this reads the new scene's popup and not the one
    // checked above.
    EXPECT_EQ(popup->notificationHeader->text, "Not Signed in!");
}

}  // namespace
}  // namespace snaptongue::testing
