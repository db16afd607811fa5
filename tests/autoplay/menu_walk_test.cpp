// The autoplayer started on the menus: it finds its way through the title, the level select
// and the tutorial into the campaign, and plays on from level to level; out of lives, it
// watches a video for one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/field_view.h"
#include "app/autoplay/menu_walker.h"
#include "app/command_line.h"
#include "app/run_game.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_codec.h"
#include "game/save/save_store.h"
#include "game/services/analytics.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::app {
namespace {

// A headless autoplayed run from the splash (a fresh process, as every run), in its own data
// folder.
class MenuWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    // The summary line of `frames` frames.
    std::string Run(int64_t frames) const {
        CommandLine c;  // no scene: the splash first
        c.headless = true;
        c.autoplay = true;
        c.frames = frames;
        c.seed = 3;
        c.summary = true;
        c.dataDir = data;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunGame(c, out, err), kExitOk) << err.str();
        return out.str();
    }
    static int Field(const std::string& line, const std::string& name) {
        const size_t at = line.find("\"" + name + "\":");
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 3));
    }

    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("snaptongue-menu-walk-" + std::to_string(::getpid()));
};

TEST_F(MenuWalk, FromAFreshStartItPlaysPastLevelTwo) {
    const std::string line = Run(12000);
    EXPECT_NE(line.find("\"scene\":\"Level_Campaign\""), std::string::npos) << line;
    EXPECT_GE(Field(line, "current_level"), 3) << line;
    EXPECT_TRUE(AccessSaveData::SharedCopy().tutorialComplete_Campaign);
}

TEST_F(MenuWalk, OutOfLivesItWatchesVideosForLivesAndPlaysOn) {
    SaveData record;
    record.tutorialComplete_Campaign = true;
    record.life_count_regular = 0;
    // The next life is a long way off: only a video can bring one.
    record.lifeResetTimeStamp = DateTime::UtcFromTicks(DateTime::kMaxTicks / 2);
    const std::vector<uint8_t> bytes = EncodeSaveData(record);
    std::ofstream(data / SaveStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::string line = Run(4000);
    EXPECT_GE(Field(line, "lives"), 1) << line;
    std::ifstream events(data / LocalAnalytics::kFileName);
    const std::string analytics{std::istreambuf_iterator<char>(events), {}};
    EXPECT_NE(analytics.find("{\"event\":\"Ad Watched\",\"values\":{\"Rewarded Item\":\"Life\"}}"),
              std::string::npos)
        << analytics;
    EXPECT_NE(analytics.find("{\"event\":\"Campaign Win\",\"values\":{\"Current Level\":1,"),
              std::string::npos)
        << analytics;
}

}  // namespace
}  // namespace snaptongue::app

namespace snaptongue::app {
namespace {

class MenuWalker : public testing::MenuGame {};

// Page 2 with level 20 not won: 21 is shut though it has no stars, while 22 to 24 are won and
// 25 is open. The walker plays 25.
TEST_F(MenuWalker, NeverPressesALockedLevel) {
    Open("LevelSelectCanvas2", [](AccessSaveData& s) {
        testing::WonUpTo(19)(s);
        for (int level : {22, 23, 24}) s.SetStars(level, 2);
    });
    game->StepFrames(1);
    FieldWatcher watcher;
    const FieldView view = watcher.Look(game->scene());
    const std::optional<engine::Vec2> press = MenuButtonToPress(game->scene(), view);
    ASSERT_TRUE(press.has_value());
    ASSERT_TRUE(view.buttons.contains("25"));
    EXPECT_EQ(*press, view.buttons.at("25"));
}

}  // namespace
}  // namespace snaptongue::app
