/*
 * Calls RunGame directly with a hand-built command line and checks its exit code, its summary and
 * its error text. The fixture gives each test an empty data folder and two string streams in place
 * of the console. Headless supplies a short seeded campaign run, which the tests change where they
 * need to.
 */
#include "app/run_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace snaptongue::app {
namespace {

// The program run in process, headless, in a data folder of its own.
class RunGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders. Removing the folder first clears what a crashed run with the same id
        // may have left.
        dataDir = std::filesystem::temp_directory_path() /
                  ("snaptongue-app-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    // The seed is fixed so that results repeat; the tests choose only how long to play, and a
    // level or scene of their own.
    CommandLine Headless(int64_t frames) const {
        CommandLine c;
        c.scene = "Level_Campaign";
        c.headless = true;
        c.frames = frames;
        c.summary = true;
        c.seed = 11;
        c.dataDir = dataDir;
        return c;
    }

    std::filesystem::path dataDir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RunGameTest, TheSummaryLineDescribesTheLevelWhileBugsArrive) {
    CommandLine c = Headless(6);
    c.level = 3;
    ASSERT_EQ(RunGame(c, out, err), kExitOk) << err.str();
    const std::string line = out.str();
    // Found at position 0, the text must open the line. Six frames are 0.100 seconds because the
    // game counts 60 frames a second.
    EXPECT_EQ(
        line.rfind("{\"scene\":\"Level_Campaign\",\"level\":3,\"frames\":6,\"seconds\":0.100,", 0),
        0u)
        << line;
    // The match stops at the hash's opening quote: a hash must be there, but its value may change
    // with the game's rules.
    EXPECT_NE(line.find("\"state\":\"spawning\",\"stars\":0,\"lives\":3,\"current_level\":3,"
                        "\"star_bank\":0,\"hash\":\""),
              std::string::npos)
        << line;
    EXPECT_EQ(line.back(), '\n');
    EXPECT_TRUE(std::filesystem::exists(dataDir / "gamesave.sav"));
}

TEST_F(RunGameTest, TheSameSeedPlaysTheSameGame) {
    ASSERT_EQ(RunGame(Headless(240), out, err), kExitOk) << err.str();
    const std::string first = out.str();
    // The first run's saved files would otherwise be there for the second, which could then differ
    // for a reason other than the seed.
    std::filesystem::remove_all(dataDir);
    std::ostringstream again;
    ASSERT_EQ(RunGame(Headless(240), again, err), kExitOk) << err.str();
    EXPECT_EQ(again.str(), first);
    // Shows that the 240 frames, four seconds, got past the bugs' arrival, so the equal lines
    // compare real play.
    EXPECT_NE(first.find("\"state\":\"playing\""), std::string::npos) << first;
}

TEST_F(RunGameTest, AnUnknownSceneIsAUsageError) {
    CommandLine c = Headless(1);
    c.scene = "Level_Nowhere";
    // The message lists the scenes in byte order, so a space sorts before an underscore; a scene
    // added to the game belongs at its place in this text. Nothing may reach the normal output,
    // where a caller expects a summary.
    EXPECT_EQ(RunGame(c, out, err), kExitUsage);
    EXPECT_EQ(err.str(),
              "snaptongue: unknown scene 'Level_Nowhere'; scenes: 'Achievements' 'Bug Zoo' "
              "'LevelSelectCanvas1' "
              "'LevelSelectCanvas2' 'LevelSelectCanvas3' 'LevelSelectCanvas4' "
              "'LevelSelectCanvas5' 'Level_Campaign' 'Level_Campaign_Tutorial' 'Level_Hangry' "
              "'Level_Hangry Daily' 'Level_Hangry_Tutorial Tap' 'Level_Hangry_Tutorial Throw' 'Load Splash' 'Start' "
              "'Swarm' 'Transition Biome 1' 'Transition Biome 2' 'Transition Biome 3' "
              "'Transition Biome 4' 'Transition end of game' 'Trophy'\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace snaptongue::app
