// The autoplayer started on the menus: it finds its way through the title, the level select
// and the tutorial into the campaign, and plays on from level to level; out of lives, it
// watches a video for one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_game.h"
#include "game/platform/analytics.h"
#include "game/platform/save_codec.h"
#include "game/progress/access_save_data.h"
#include "game/progress/save_store.h"

namespace snaptongue::app {
namespace {

TEST(MenuWalk, FromAFreshStartItPlaysPastLevelTwo) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("snaptongue-menu-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    CommandLine c;  // no scene: the splash first
    c.headless = true;
    c.autoplay = true;
    c.frames = 12000;
    c.seed = 3;
    c.summary = true;
    c.dataDir = data;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(c, out, err), kExitOk) << err.str();
    const std::string line = out.str();
    EXPECT_NE(line.find("\"scene\":\"Level_Campaign\""), std::string::npos) << line;
    const size_t at = line.find("\"current_level\":");
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_GE(std::stoi(line.substr(at + 16)), 3) << line;
    EXPECT_TRUE(AccessSaveData::SharedCopy().tutorialComplete_Campaign);
    std::filesystem::remove_all(data);
}

TEST(MenuWalk, OutOfLivesItWatchesAVideoForALifeAndPlaysOn) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("snaptongue-no-lives-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    SaveData record;
    record.tutorialComplete_Campaign = true;
    record.life_count_regular = 0;
    // The next life is a long way off: only a video can bring one.
    record.lifeResetTimeStamp = DateTime::UtcFromTicks(DateTime::kMaxTicks / 2);
    const std::vector<uint8_t> bytes = EncodeSaveData(record);
    std::ofstream(data / SaveStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    CommandLine c;
    c.headless = true;
    c.autoplay = true;
    c.frames = 4000;
    c.seed = 3;
    c.summary = true;
    c.dataDir = data;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(c, out, err), kExitOk) << err.str();
    const std::string line = out.str();
    const size_t lives = line.find("\"lives\":");
    ASSERT_NE(lives, std::string::npos) << line;
    EXPECT_GE(std::stoi(line.substr(lives + 8)), 1) << line;
    std::ifstream events(data / LocalAnalytics::kFileName);
    const std::string analytics{std::istreambuf_iterator<char>(events), {}};
    EXPECT_NE(analytics.find("{\"event\":\"Ad Watched\",\"values\":{\"Rewarded Item\":\"Life\"}}"),
              std::string::npos)
        << analytics;
    EXPECT_NE(analytics.find("{\"event\":\"Campaign Win\",\"values\":{\"Current Level\":1,"),
              std::string::npos)
        << analytics;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace snaptongue::app
