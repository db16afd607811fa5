// The title menu's leaderboards: the button, the local service's screen of both boards read
// from the record of reports, and the popup for a player who is not signed in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/scenes/quit_play_controller.h"
#include "game/services/game_service.h"
#include "game/services/service_settings.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/local_leaderboard_screen.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

// The boards are filled only through files laid in the game's data folder, so the tests cover the
// reading of the record as well as the screen.
class LeaderboardScreen : public MenuGame {
  protected:
    // Goes into Open as its options, so the files are named before the game is built. The lambda
    // copies both strings, since it may run after the arguments are gone. Each stream is a
    // temporary that closes at the end of its statement, which leaves the file fully written.
    // Without settings, an empty settings file is written.
    static testsupport::HeadlessOptions WithFiles(const std::string& posts,
                                                  const std::string& settings = "") {
        return testsupport::HeadlessOptions().PrepareDataDir([=](const auto& folder) {
            std::ofstream(folder / LocalGameService::kFileName) << posts;
            std::ofstream(folder / ServiceSettings::kFileName) << settings;
        });
    }
    // The entity must exist and carry a UIText, as neither lookup is checked for null.
    std::string Text(const std::string& name) const {
        return game->FindEntity(name)->GetComponent<engine::UIText>()->text;
    }
    bool Shown() const { return game->Find<LocalLeaderboardScreen>()->IsOpen(); }
};

TEST_F(LeaderboardScreen, TheTitlesButtonShowsBothBoardsFromTheRecord) {
    // The record holds two reports for the stars board, 12 and then 57, one for the timer board
    // without a time, and one line that cannot be read. The bad line sits in the middle, so the 57
    // behind it shows that reading goes on past the damage.
    Open("Start", {},
         WithFiles("{\"leaderboard\":\"CgkIQw4Tz8LpEAIQAQ\",\"value\":12,"
                   "\"time\":\"2023-12-30T09:15:00Z\"}\n"
                   "{\"leaderboard\":\"CgkIQw4Tz8LpEAIQAg\",\"value\":80}\n"
                   "not a report\n"
                   "{\"leaderboard\":\"CgkIQw4Tz8LpEAIQAQ\",\"value\":57,"
                   "\"time\":\"2023-12-31T18:40:00Z\"}\n"));
    EXPECT_TRUE(game->Logged("SignIn attempted")) << "the title's manager signs in";
    EXPECT_FALSE(Shown());
    Press("LeaderboardButton");
    game->StepFrames(1);
    EXPECT_TRUE(game->Logged("Integrating with leaderboard"));
    ASSERT_TRUE(Shown());
    // Best is the larger of 12 and 57. Recent lists both with the later one first, each with its
    // time cut to the minute.
    EXPECT_EQ(Text("Leaderboard stars Best"), "57");
    EXPECT_EQ(Text("Leaderboard stars Recent"),
              "57   2023-12-31 18:40 UTC\n12   2023-12-30 09:15 UTC");
    EXPECT_EQ(Text("Leaderboard timer Best"), "80");
    // This report carried no time, so its line is the bare value.
    EXPECT_EQ(Text("Leaderboard timer Recent"), "80");
    // The damage must be logged exactly once, with the count of bad lines and the full path of the
    // record.
    EXPECT_EQ(game->LogCount("1 damaged lines of " +
                             (game->dataDir() / LocalGameService::kFileName).string() +
                             " left out of the leaderboards"),
              1);

    game->PressKey(engine::Key::Back);  // the screen holds the keys
    game->StepFrames(1);
    EXPECT_FALSE(game->Find<QuitPlayController>()->quitCanvas->enabled);
    Press("LeaderboardClose");
    EXPECT_FALSE(Shown());
}

TEST_F(LeaderboardScreen, EmptyBoardsSaySo) {
    // The empty braces are an empty Progress, which Open skips, so the player is a fresh one.
    Open("Start", {}, WithFiles(""));
    Press("LeaderboardButton");
    game->StepFrames(1);
    EXPECT_EQ(Text("Leaderboard stars Best"), LocalLeaderboardScreen::kNoScores);
    EXPECT_EQ(Text("Leaderboard timer Recent"), "");
}

// The settings line makes the local service refuse the sign-in.
TEST_F(LeaderboardScreen, APlayerWhoRefusedToSignInGetsThePopupAndNoScreen) {
    Open("Start", {}, WithFiles("", "games.signIn=0\n"));
    // The answer to the sign-in takes kSignInSeconds, so the test waits a little longer before it
    // relies on the refusal.
    game->StepSeconds(LocalGameService::kSignInSeconds + 0.1);
    EXPECT_FALSE(LeaderBoardManager::IsSignedIn());
    Press("LeaderboardButton");
    game->StepFrames(1);
    EXPECT_FALSE(Shown());
    // Message() is empty unless the popup is showing, so a match also proves that the popup is up.
    EXPECT_EQ(Message(), "Not Signed in!");
    EXPECT_EQ(Text("NotificationText"), "Please Sign in to Google Play Services");
    EXPECT_TRUE(game->Logged("ShowLeaderBoard FAILED - User not Signed In"));
}

}  // namespace
}  // namespace snaptongue::testing
