// The autoplayer started on the menus: it finds its way through the title, the level select
// and the tutorial into the campaign, and plays on from level to level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/run_game.h"
#include "game/progress/access_save_data.h"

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

}  // namespace
}  // namespace snaptongue::app
