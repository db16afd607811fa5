/*
 * Checks how a list of arguments becomes a ParseResult: the options on success, or an error text
 * on refusal. The first tests cover defaults, accepted values and limits by looking at the
 * options. The parameterised suite at the end feeds in refused lines and compares the whole
 * message, so rewording a message in the parser means changing it here too. Nothing here starts a
 * game or opens a window.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace snaptongue::app {
namespace {

// Taking the vector by value lets the tests pass a braced list of words directly.
ParseResult Parse(std::vector<std::string> args) {
    return ParseCommandLine(args);
}

TEST(CommandLine, NothingGivenOpensOnTheSplashInAWindow) {
    const ParseResult r = Parse({});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(StartingScene(r.options), "Load Splash");
    // A level alone is enough to choose the campaign scene, but a scene named explicitly wins over
    // it, as the next check shows.
    EXPECT_EQ(StartingScene(Parse({"--level", "7"}).options), "Level_Campaign");
    EXPECT_EQ(StartingScene(Parse({"--level", "7", "--scene", "Start"}).options), "Start");
    EXPECT_FALSE(r.options.headless);
    // These options are empty when not given, which differs from holding 0: level 0 is a valid
    // choice.
    EXPECT_FALSE(r.options.level || r.options.seed || r.options.frames);
    EXPECT_EQ(r.options.size, (WindowSize{1280, 720}));
}

TEST(CommandLine, EveryOptionTakesItsValue) {
    // Mixes both spellings, a value after a space and a value after an equals sign. The seed is
    // 2^64 - 1, the largest unsigned 64-bit number, so it would not survive a detour through a
    // signed type or a double.
    const ParseResult r =
        Parse({"--scene", "Start", "--level=4", "--seed", "18446744073709551615", "--data-dir",
               "/tmp/d", "--headless", "--frames", "600", "--summary", "--windowed", "800x600",
               "--max-fps", "0", "--fixed-time"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.scene, "Start");
    EXPECT_EQ(r.options.level, 4);
    EXPECT_EQ(r.options.seed, 18446744073709551615ull);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_TRUE(r.options.summary);
    EXPECT_EQ(r.options.size, (WindowSize{800, 600}));
    // Zero is a real value here and means no cap, so it must not be mistaken for a missing option.
    EXPECT_EQ(r.options.maxFps, 0);
    EXPECT_TRUE(r.options.fixedTime);
}

TEST(CommandLine, ScreenshotsAddUp) {
    // The second value holds a space, which must stay part of the file name because the arguments
    // arrive already split. Repeating the option appends to the list in the order given, while
    // level 0 checks the lower end of its range.
    const ParseResult r = Parse({"--screenshot-at", "30:a.png", "--screenshot-at=600:/tmp/b c.png",
                                 "--level", "0", "--fullscreen"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.screenshots,
              (std::vector<Screenshot>{{30, "a.png"}, {600, "/tmp/b c.png"}}));
    EXPECT_EQ(r.options.level, 0);
    EXPECT_TRUE(r.options.fullscreen);
}

// Values the game computes with stay where its sums cannot overflow: levels with a save slot,
// screens no display could exceed.
TEST(CommandLine, LevelsAndScreenSidesAreTakenUpToTheirEnds) {
    // The pairs sit on either side of each limit: 999 passes and 1000 fails, 16384 passes and
    // 16385 fails. The extreme int values still fit the type, so it takes a range check to refuse
    // them. Window sizes are checked even in headless runs, and a level range has both of its ends
    // checked.
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--level", "999"}, true},
        {{"--level", "1000"}, false},
        {{"--level", "-1"}, false},
        {{"--level", "2147483647"}, false},
        {{"--level", "-2147483648"}, false},
        {{"--windowed", "16384x1"}, true},
        {{"--windowed", "16385x720"}, false},
        {{"--headless", "--frames", "1", "--windowed", "99999x99999"}, false},
        {{"--headless", "--frames", "1", "--windowed", "2147483647x2147483647"}, false},
        {{"--report", "r.csv", "--headless", "--autoplay", "--levels", "0-999"}, true},
        {{"--report", "r.csv", "--headless", "--autoplay", "--levels", "1-2147483647"}, false},
        {{"--report", "r.csv", "--headless", "--autoplay", "--levels", "-2147483648-1"}, false},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.args);
        // Only the verdict is compared; the last argument is printed to tell which case failed,
        // since the loop carries on after a mismatch.
        EXPECT_EQ(r.ok(), c.ok) << c.args.back() << ": " << r.error;
    }
}

TEST(CommandLine, TheLogLevelAndTheShortHelp) {
    EXPECT_EQ(Parse({}).options.logLevel, engine::LogLevel::Notice);
    EXPECT_EQ(Parse({"--log-level", "info"}).options.logLevel, engine::LogLevel::Info);
    EXPECT_EQ(Parse({"--log-level=error"}).options.logLevel, engine::LogLevel::Error);
    EXPECT_TRUE(Parse({"-h"}).options.help);
    // The size has a default of 1280x720, so this flag is what tells a size that was asked for
    // from the default one.
    EXPECT_FALSE(Parse({}).options.windowGiven);
    EXPECT_TRUE(Parse({"--windowed", "800x600"}).options.windowGiven);
}

TEST(CommandLine, HelpWinsOverEverythingElse) {
    // Without the help option this line would be refused, as --headless alone needs a frame count.
    // Its success shows that help skips the checks between options.
    const ParseResult r = Parse({"--headless", "--help"});
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.options.help);
    EXPECT_NE(UsageText().find("--screenshot-at FRAME:FILE"), std::string::npos);
}

// One refused command line and the exact error text it must give.
struct BadLine {
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failure would print the struct as raw bytes.
void PrintTo(const BadLine& line, std::ostream* out) {
    for (const std::string& arg : line.args) *out << arg << ' ';
}

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, IsRefusedWithAClearMessage) {
    const ParseResult r = Parse(GetParam().args);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, GetParam().message);
}

// The first cases are unknown options and missing or malformed values, including a leading space,
// a fraction and a number too large for an int. The last ones hold options that are valid alone
// but clash or lack a partner.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadCommandLine,
    ::testing::Values(
        BadLine{{"--lvl", "3"}, "unknown option '--lvl'"},
        BadLine{{"level"}, "unknown option 'level'"},
        BadLine{{"--log-level", "loud"},
                "bad value 'loud' for --log-level: expected info, notice, warning or error"},
        BadLine{{"--level"}, "--level needs a level from 0 to 999"},
        BadLine{{"--level", "four"},
                "bad value 'four' for --level: expected a level from 0 to 999"},
        BadLine{{"--level", "4.5"}, "bad value '4.5' for --level: expected a level from 0 to 999"},
        BadLine{{"--level", "99999999999"},
                "bad value '99999999999' for --level: expected a level from 0 to 999"},
        BadLine{{"--level", " 4"}, "bad value ' 4' for --level: expected a level from 0 to 999"},
        BadLine{
            {"--seed", "-1"},
            "bad value '-1' for --seed: expected a whole number from 0 to 18446744073709551615"},
        BadLine{{"--frames", "0"},
                "bad value '0' for --frames: expected a whole number of 1 or more"},
        BadLine{{"--frames="}, "bad value '' for --frames: expected a whole number of 1 or more"},
        BadLine{{"--scene", ""}, "bad value '' for --scene: expected a scene name"},
        BadLine{{"--windowed", "1280"},
                "bad value '1280' for --windowed: expected WIDTHxHEIGHT from 1 to 16384 each, such "
                "as 1280x720"},
        BadLine{{"--windowed", "0x720"},
                "bad value '0x720' for --windowed: expected WIDTHxHEIGHT from 1 to 16384 each, "
                "such as 1280x720"},
        BadLine{
            {"--screenshot-at", "shot.png"},
            "bad value 'shot.png' for --screenshot-at: expected FRAME:FILE, such as 120:shot.png"},
        BadLine{
            {"--screenshot-at", "0:a.png"},
            "bad value '0:a.png' for --screenshot-at: expected FRAME:FILE, such as 120:shot.png"},
        BadLine{{"--summary=yes"}, "--summary takes no value"},
        BadLine{{"--max-fps", "-1"},
                "bad value '-1' for --max-fps: expected a whole number of 0 (no cap) or more"},
        BadLine{{"--windowed", "800x600", "--fullscreen"},
                "--windowed and --fullscreen exclude each other"},
        BadLine{{"--headless", "--fullscreen", "--frames", "1"},
                "--fullscreen needs a window (drop --headless)"},
        BadLine{{"--headless", "--frames", "5", "--screenshot-at", "1:a.png"},
                "--screenshot-at needs a window (drop --headless)"},
        BadLine{{"--headless"}, "--headless needs --frames N (it would never end)"},
        BadLine{{"--headless", "--autoplay", "--scene", "Start"},
                "--headless --autoplay from the menus needs --frames N (it would never end)"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
        // GoogleTest wants unique test names without dashes or spaces, so the arguments themselves
        // cannot serve and the index is used.
        return "Line" + std::to_string(info.index);
    });

}  // namespace
}  // namespace snaptongue::app
