/*
 * Reads the program's arguments into a CommandLine, or stops at the first problem with a message
 * in the result's error. ParseCommandLine() looks each option up in one table, whose setters check
 * and store the value, and notes its name in a set. Once the arguments are through, the
 * combination checks use both the options and that set, because a default value alone does not
 * tell whether an option was given. StartingScene() picks the first scene, which those checks need
 * too.
 */
#include "app/command_line.h"

#include <functional>
#include <limits>
#include <map>
#include <set>

#include "app/parse_number.h"
#include "content/scene_table.h"
#include "game/flow/scene_names.h"
#include "game/save/save_data.h"

namespace snaptongue::app {

namespace {

// "1280x720": both sides from 1 to kMaxScreenSide.
std::optional<WindowSize> ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseNumber<int>(text.substr(0, x));
    const auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || !IsScreenSide(*w) || !IsScreenSide(*h)) return std::nullopt;
    return WindowSize{*w, *h};
}

// A level the save record has a slot for: 0 (the tutorial) to 999.
std::optional<int> ParseLevel(std::string_view text) {
    const auto level = ParseNumber<int>(text);
    if (!level || !IsSavedLevel(*level)) return std::nullopt;
    return level;
}

// "600:/tmp/shot.png": a frame from 1 on, and a file name.
std::optional<Screenshot> ParseScreenshot(std::string_view text) {
    // The first colon splits, so a file name may hold more of them: 120:C:/shot.png is frame 120
    // and the file C:/shot.png. An empty name is refused.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
    const auto frame = ParseNumber<int64_t>(text.substr(0, colon));
    if (!frame || *frame < 1) return std::nullopt;
    return Screenshot{*frame, std::filesystem::path(std::string(text.substr(colon + 1)))};
}

// "3-9": two levels, the dash between them.
std::optional<LevelRange> ParseRange(std::string_view text) {
    // The search starts at the second character so that a leading minus is not taken for the
    // separator: -3-9 splits into -3 and 9, and ParseLevel then refuses -3. An empty text finds no
    // dash.
    const size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto first = ParseLevel(text.substr(0, dash));
    const auto last = ParseLevel(text.substr(dash + 1));
    // Equal ends pass, so 5-5 is a range of one level.
    if (!first || !last || *first > *last) return std::nullopt;
    return LevelRange{*first, *last};
}

using Setter = std::function<bool(CommandLine&, std::string_view)>;

// Makes a setter for a switch: it ignores the value, which ParseCommandLine leaves empty, and
// cannot fail.
Setter Flag(bool CommandLine::*member) {
    return [member](CommandLine& c, std::string_view) {
        c.*member = true;
        return true;
    };
}

// Makes a setter that stores a file name and fails on an empty one, as in --record=. After a good
// parse an empty path thus means the option was not given, which the checks on c.replay rely on.
Setter File(std::filesystem::path CommandLine::*member) {
    return [member](CommandLine& c, std::string_view v) {
        c.*member = std::string(v);
        return !v.empty();
    };
}

// One row of the option table. takesValue decides whether ParseCommandLine reads a value at all;
// expects ends its messages for a missing or bad value, so switches leave it empty.
struct OptionRule {
    bool takesValue;
    Setter set;           // false: the value is bad
    const char* expects;  // what a good value looks like, for the message
};

// The table is built on the first call and then kept until the program ends. std::less<> lets
// find() take a string_view without building a string. A new option needs a row here and its own
// lines in UsageText(), which is written by hand.
const std::map<std::string, OptionRule, std::less<>>& Options() {
    static const std::map<std::string, OptionRule, std::less<>> options = {
        {"--scene",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.scene = std::string(v);
              return !v.empty();
          },
          "a scene name"}},
        {"--level",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.level = ParseLevel(v);
              return c.level.has_value();
          },
          "a level from 0 to 999"}},
        {"--seed",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.seed = ParseNumber<uint64_t>(v);
              return c.seed.has_value();
          },
          "a whole number from 0 to 18446744073709551615"}},
        {"--data-dir",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.dataDir = std::string(v);
              return !v.empty();
          },
          "a folder"}},
        {"--frames",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.frames = ParseNumber<int64_t>(v);
              return c.frames && *c.frames >= 1;
          },
          "a whole number of 1 or more"}},
        {"--windowed",
         {true,
          [](CommandLine& c, std::string_view v) {
              const auto size = ParseSize(v);
              if (size) c.size = *size;
              c.windowGiven = true;
              return size.has_value();
          },
          "WIDTHxHEIGHT from 1 to 16384 each, such as 1280x720"}},
        {"--max-fps",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.maxFps = ParseNumber<int>(v);
              // A cap of 0 passes here, unlike a --frames of 0, because it stands for no cap.
              return c.maxFps && *c.maxFps >= 0;
          },
          "a whole number of 0 (no cap) or more"}},
        {"--screenshot-at",
         {true,
          [](CommandLine& c, std::string_view v) {
              const auto shot = ParseScreenshot(v);
              // Each use adds a picture, while a repeated --level replaces the earlier one.
              if (shot) c.screenshots.push_back(*shot);
              return shot.has_value();
          },
          "FRAME:FILE, such as 120:shot.png"}},
        {"--record", {true, File(&CommandLine::record), "a file name"}},
        {"--replay", {true, File(&CommandLine::replay), "a file name"}},
        {"--hash-stream", {true, File(&CommandLine::hashStream), "a file name"}},
        {"--report", {true, File(&CommandLine::report), "a file name"}},
        {"--redraw-report", {true, File(&CommandLine::redrawReport), "a file name"}},
        {"--levels",
         {true,
          [](CommandLine& c, std::string_view v) {
              c.levels = ParseRange(v);
              return c.levels.has_value();
          },
          "FIRST-LAST, levels from 0 to 999, such as 0-100"}},
        {"--seeds",
         {true,
          [](CommandLine& c, std::string_view v) {
              const auto seeds = ParseNumber<int>(v);
              if (seeds) c.seeds = *seeds;
              return seeds && *seeds >= 1;
          },
          "a whole number of 1 or more"}},
        {"--log-level",
         {true,
          [](CommandLine& c, std::string_view v) {
              const auto level = engine::ParseLogLevel(v);
              if (level) c.logLevel = *level;
              return level.has_value();
          },
          "info, notice, warning or error"}},
        {"--autoplay", {false, Flag(&CommandLine::autoplay), ""}},
        {"--headless", {false, Flag(&CommandLine::headless), ""}},
        {"--summary", {false, Flag(&CommandLine::summary), ""}},
        {"--fullscreen", {false, Flag(&CommandLine::fullscreen), ""}},
        {"--fixed-time", {false, Flag(&CommandLine::fixedTime), ""}},
        {"--help", {false, Flag(&CommandLine::help), ""}},
        {"-h", {false, Flag(&CommandLine::help), ""}},
    };
    return options;
}

using Given = std::set<std::string_view>;

// A replay decides what its game depends on; the report plays games of its own.
std::string CheckReplayAndReport(const CommandLine& c, const Given& given) {
    if (!c.replay.empty()) {
        for (std::string_view option : {"--record", "--autoplay", "--report"})
            if (given.contains(option))
                return "--replay and " + std::string(option) + " exclude each other";
        // These are looked up by name, since the screen size has a value even when nobody asked
        // for one: --windowed 1280x720 beside --replay is refused although it is the default size.
        for (std::string_view option : {"--scene", "--level", "--seed", "--windowed", "--data-dir"})
            if (given.contains(option))
                return "--replay decides the scene, level, seed, screen and data (drop " +
                       std::string(option) + ")";
    }
    const bool report = given.contains("--report");
    if (!report && (given.contains("--levels") || given.contains("--seeds")))
        return "--levels and --seeds go with --report";
    if (!report) return {};
    if (!c.autoplay || !c.headless || !c.levels)
        return "--report needs --headless --autoplay --levels A-B";
    // --seed is not in this list, because a report may take its first seed from it.
    for (std::string_view option :
         {"--record", "--hash-stream", "--level", "--frames", "--data-dir"})
        if (given.contains(option))
            return "--report plays whole levels of its own (drop " + std::string(option) + ")";
    return {};
}

// Choices that each parse but do not go together.
std::string CheckCombination(const CommandLine& c, const Given& given) {
    if (given.contains("--windowed") && c.fullscreen)
        return "--windowed and --fullscreen exclude each other";
    if (c.headless && c.fullscreen) return "--fullscreen needs a window (drop --headless)";
    if (c.headless && !c.screenshots.empty())
        return "--screenshot-at needs a window (drop --headless)";
    // This comes before the checks on how a run ends, so that --headless --report t.csv gets the
    // message about what a report needs, not the one about --frames.
    if (std::string error = CheckReplayAndReport(c, given); !error.empty()) return error;
    // Autoplay in a game ends when it is decided, a replay with its last frame.
    if (c.headless && !c.frames && !c.autoplay && c.replay.empty())
        return "--headless needs --frames N (it would never end)";
    // An autoplayed run must begin in a play scene to end by itself. With --level 5
    // StartingScene() gives kLevelCampaign; with no scene or level it gives kLoadSplash, the way
    // to the menus. A report is exempt through c.levels, as it plays whole levels.
    if (c.headless && !c.frames && c.autoplay && c.replay.empty() && !c.levels &&
        !scene::IsPlayScene(StartingScene(c)))
        return "--headless --autoplay from the menus needs --frames N (it would never end)";
    return {};
}

}  // namespace

// args must not include the program's own name, as the first entry is already read as an option.
// On failure the options hold whatever was stored up to then, so look at error first; an empty
// error means success.
ParseResult ParseCommandLine(std::span<const std::string> args) {
    ParseResult result;
    Given given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The first equals sign splits, so --record=a=b.txt names the file a=b.txt. Without one,
        // equals is npos and substr gives the whole argument as the name.
        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const auto it = Options().find(name);
        if (it == Options().end()) {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        }
        const OptionRule& option = it->second;
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!option.takesValue) {
                result.error = std::string(name) + " takes no value";
                return result;
            }
            value = arg.substr(equals + 1);
        } else if (option.takesValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(name) + " needs " + option.expects;
                return result;
            }
            // The next argument is the value whatever it looks like, even --seed after --level,
            // and the extra step of i keeps it from being read as an option.
            value = args[++i];
        }
        if (!option.set(result.options, value)) {
            result.error = "bad value '" + std::string(value) + "' for " + std::string(name) +
                           ": expected " + option.expects;
            return result;
        }
        // The set keeps a view, so it is given the table's key, which outlives this call.
        given.insert(it->first);
    }
    // Help skips the combination checks, so --help works beside options that clash; a bad or
    // unknown option still ends the parse with an error before this.
    if (!result.options.help) result.error = CheckCombination(result.options, given);
    return result;
}

// The raw string keeps its line breaks and indents as they stand here. Its defaults, such as
// 1280x720 and 60, are plain text, so a changed default has to be changed here as well.
std::string UsageText() {
    return R"(Usage: snaptongue [options]
A frog at the bottom of the screen catches bugs with its tongue: press inside the aiming box,
aim with the arrow, release to throw.

Options:
  --scene NAME              start in this scene (default: the splash, then the title menu;
                            Level_Campaign when --level is given)
  --level N                 set the current campaign level (it is saved) and play it
  --seed N                  seed both random streams (default: from the clock)
  --data-dir DIR            keep the save file and preferences in DIR
  --headless                no window and no sound device (needs --frames, --autoplay
                            or --replay)
  --frames N                run N frames, then exit
  --summary                 print one JSON line about the game when the program ends
  --windowed WxH            window size in pixels (default 1280x720)
  --fullscreen              full screen instead of a window
  --max-fps N               draw at most N frames a second (default 60); 0: no cap and no
                            vsync, to measure the drawing
  --fixed-time              every windowed frame plays 1/60 s, whatever the wall clock, as a
                            headless frame does (repeatable windowed runs and measurements)
  --screenshot-at FRAME:FILE
                            save the window as a PNG after drawing FRAME (repeatable)
  --autoplay                the computer plays, through the pointer; headless it stops when
                            the level is decided
  --record FILE             write a replay of the session: seed, frame time, data, input
  --replay FILE             play a replay again (in a window, or --headless); it fails unless
                            the game ends in the recorded state
  --hash-stream FILE        write the game state's hash after every frame, to compare runs
  --report FILE.csv         with --headless --autoplay --levels A-B [--seeds K]: play every
                            level K times (seeds 1 to K, or from --seed) and write a table,
                            its chart FILE.svg and its summary FILE-levels.md
  --redraw-report FILE.csv  write the chart and the summary of a report's table again (after
                            joining the tables of several runs)
  --log-level LEVEL         what is printed: info (everything), notice (the default:
                            warnings, errors and the few lines a player should see), warning
                            or error; the whole log is always in snaptongue.log in the data
                            folder
  -h, --help                show this text

Environment:
  SWARM_BUGS                the number of bugs in the developer scene Swarm (default 150)

Controls: aim with the mouse (press in the aiming box, release to throw), a finger, the arrow
keys or a game controller's left stick (Space or A throws); P or Start pauses; Escape or B asks
whether to quit; F11 or Alt+Enter switches full screen. Menus: arrows or the d-pad, and Enter,
Space or A.
)";
}

std::string StartingScene(const CommandLine& options) {
    // A named scene wins over a level: with --scene X --level 5 this gives X, while the level
    // stays in the options.
    if (!options.scene.empty()) return options.scene;
    if (options.level || options.levels) return scene::kLevelCampaign;
    return scene::kLoadSplash;
}

}  // namespace snaptongue::app
