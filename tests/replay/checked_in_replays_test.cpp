// The replays in tests/data/replays play frame for frame as recorded, to their recorded end, on
// this build, whichever build recorded them (a change to the sources that leaves the game alone
// leaves them passing). They were made by tools/rerecord-replays, which records each with the
// autoplayer. They guard the game's behaviour: record them again only when a change means to
// alter how these games play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "app/replay/replay_file.h"
#include "app/run_game.h"

namespace snaptongue::app {
namespace {

namespace fs = std::filesystem;

struct CheckedInReplay {
    const char* file;
    const char* state;  // how the game stands at its end, as the summary line says
};

void PrintTo(const CheckedInReplay& replay, std::ostream* out) {
    *out << replay.file;
}

const fs::path kFolder = fs::path(SNAPTONGUE_TEST_DATA) / "replays";

class CheckedIn : public ::testing::TestWithParam<CheckedInReplay> {};

TEST_P(CheckedIn, PlaysToItsRecordedEnd) {
    const fs::path file = kFolder / GetParam().file;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing: run tools/rerecord-replays";
    const ReplayReadResult read = ReadReplay(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(read.replay) << file << ": " << read.error;
    EXPECT_FALSE(read.replay->frameHashes.empty()) << "every frame is checked";
    CommandLine c;
    c.headless = true;
    c.summary = true;
    c.replay = file;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunGame(c, out, err), kExitOk) << err.str();
    EXPECT_NE(out.str().find("\"state\":\"" + std::string(GetParam().state) + "\""),
              std::string::npos)
        << out.str();
}

INSTANTIATE_TEST_SUITE_P(Replays, CheckedIn,
                         ::testing::Values(CheckedInReplay{"level1-won.replay", "won"},
                                           CheckedInReplay{"level10-boss.replay", "won"},
                                           CheckedInReplay{"timer.replay", "won"}),
                         [](const ::testing::TestParamInfo<CheckedInReplay>& info) {
                             std::string name = fs::path(info.param.file).stem().string();
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace snaptongue::app
