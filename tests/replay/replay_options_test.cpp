// The command line of autoplay, replays and the campaign report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace snaptongue::app {
namespace {

// Taking a vector lets each case be a braced list. The arguments start with the first option;
// there is no program name in front.
ParseResult Parse(std::vector<std::string> args) {
    return ParseCommandLine(args);
}

// Accepted lines for recording, replaying and reporting. The first one mixes both ways to give a
// value, as the next argument and after an equals sign.
TEST(ReplayOptions, EachTakesItsValue) {
    ParseResult r = Parse({"--headless", "--autoplay", "--level", "2", "--record", "a.replay",
                           "--hash-stream=h.txt"});
    ASSERT_TRUE(r.ok()) << r.error;  // autoplay in a level ends by itself: no --frames needed
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.record, "a.replay");
    EXPECT_EQ(r.options.hashStream, "h.txt");

    // A frame limit may go with a replay, which then can stop before its recorded end.
    r = Parse({"--headless", "--replay", "a.replay", "--frames", "10"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.replay, "a.replay");

    // A report needs no --frames either. The range keeps both ends as typed, so 5-10 is held as 5
    // and 10.
    r = Parse(
        {"--headless", "--autoplay", "--levels", "5-10", "--seeds", "5", "--report", "r.csv"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.levels, (LevelRange{5, 10}));
    EXPECT_EQ(r.options.seeds, 5);
    EXPECT_EQ(r.options.report, "r.csv");
}

// One refused command line and the whole message the user should see for it.
struct BadLine {
    std::vector<std::string> args;
    const char* message;
};

// Prints the arguments as they would be typed, so a failing case can be recognised although its
// test name is just a number.
void PrintTo(const BadLine& line, std::ostream* out) {
    for (const std::string& arg : line.args) *out << arg << ' ';
}

class BadReplayLine : public ::testing::TestWithParam<BadLine> {};

// The message is compared in full, so rewording one in the parser means changing it in the table
// too.
TEST_P(BadReplayLine, IsRefusedWithAClearMessage) {
    const ParseResult r = Parse(GetParam().args);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, GetParam().message);
}

// The first cases hold one bad option each: a missing value differs from an empty one after the
// equals sign, and 9-3 is refused because it runs backwards. The later ones join options that are
// good by themselves. The two incomplete reports each lack one requirement, first --headless and
// then --levels, so either check going missing would show. The last line has neither autoplay nor
// a frame limit, so nothing would end it.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadReplayLine,
    ::testing::Values(
        BadLine{{"--record"}, "--record needs a file name"},
        BadLine{{"--replay="}, "bad value '' for --replay: expected a file name"},
        BadLine{{"--levels", "9-3"},
                "bad value '9-3' for --levels: expected FIRST-LAST, levels from 0 to 999, such as "
                "0-100"},
        BadLine{
            {"--levels", "7"},
            "bad value '7' for --levels: expected FIRST-LAST, levels from 0 to 999, such as 0-100"},
        BadLine{{"--seeds", "0"},
                "bad value '0' for --seeds: expected a whole number of 1 or more"},
        BadLine{{"--autoplay=yes"}, "--autoplay takes no value"},
        BadLine{{"--replay", "a", "--record", "b"}, "--replay and --record exclude each other"},
        BadLine{{"--replay", "a", "--autoplay"}, "--replay and --autoplay exclude each other"},
        BadLine{{"--replay", "a", "--seed", "3"},
                "--replay decides the scene, level, seed, screen and data (drop --seed)"},
        BadLine{{"--replay", "a", "--data-dir", "d"},
                "--replay decides the scene, level, seed, screen and data (drop --data-dir)"},
        BadLine{{"--levels", "1-3"}, "--levels and --seeds go with --report"},
        BadLine{{"--report", "r.csv", "--autoplay", "--levels", "1-3"},
                "--report needs --headless --autoplay --levels A-B"},
        BadLine{{"--report", "r.csv", "--headless", "--autoplay"},
                "--report needs --headless --autoplay --levels A-B"},
        BadLine{
            {"--report", "r.csv", "--headless", "--autoplay", "--levels", "1-3", "--level", "2"},
            "--report plays whole levels of its own (drop --level)"},
        BadLine{
            {"--report", "r.csv", "--headless", "--autoplay", "--levels", "1-3", "--data-dir", "d"},
            "--report plays whole levels of its own (drop --data-dir)"},
        BadLine{{"--headless", "--record", "a"},
                "--headless needs --frames N (it would never end)"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
        // Test names may not hold dashes or spaces, so the index stands in for the arguments: the
        // first case is Line0. A case put in the middle renumbers those after it.
        return "Line" + std::to_string(info.index);
    });

}  // namespace
}  // namespace snaptongue::app
