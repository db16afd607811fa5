#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace snaptongue::app {

namespace {

// The whole text as a number of type T, else empty (no sign on unsigned types, no spaces).
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "1280x720": both sides positive.
std::optional<WindowSize> ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseNumber<int>(text.substr(0, x));
    const auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return WindowSize{*w, *h};
}

// "600:/tmp/shot.png": a frame from 1 on, and a file name.
std::optional<Screenshot> ParseScreenshot(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
    const auto frame = ParseNumber<int64_t>(text.substr(0, colon));
    if (!frame || *frame < 1) return std::nullopt;
    return Screenshot{*frame, std::filesystem::path(std::string(text.substr(colon + 1)))};
}

using Setter = std::function<bool(CommandLine&, std::string_view)>;

Setter Flag(bool CommandLine::*member) {
    return [member](CommandLine& c, std::string_view) {
        c.*member = true;
        return true;
    };
}

struct OptionRule {
    bool takesValue;
    Setter set;           // false: the value is bad
    const char* expects;  // what a good value looks like, for the message
};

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
              c.level = ParseNumber<int>(v);
              return c.level.has_value();
          },
          "a whole number"}},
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
              return size.has_value();
          },
          "WIDTHxHEIGHT, such as 1280x720"}},
        {"--screenshot-at",
         {true,
          [](CommandLine& c, std::string_view v) {
              const auto shot = ParseScreenshot(v);
              if (shot) c.screenshots.push_back(*shot);
              return shot.has_value();
          },
          "FRAME:FILE, such as 120:shot.png"}},
        {"--headless", {false, Flag(&CommandLine::headless), ""}},
        {"--summary", {false, Flag(&CommandLine::summary), ""}},
        {"--fullscreen", {false, Flag(&CommandLine::fullscreen), ""}},
        {"--help", {false, Flag(&CommandLine::help), ""}},
    };
    return options;
}

// Choices that each parse but do not go together.
std::string CheckCombination(const CommandLine& c, bool windowedGiven) {
    if (windowedGiven && c.fullscreen) return "--windowed and --fullscreen exclude each other";
    if (c.headless && c.fullscreen) return "--fullscreen needs a window (drop --headless)";
    if (c.headless && !c.screenshots.empty())
        return "--screenshot-at needs a window (drop --headless)";
    if (c.headless && !c.frames) return "--headless needs --frames N (it would never end)";
    return {};
}

}  // namespace

ParseResult ParseCommandLine(std::span<const std::string> args) {
    ParseResult result;
    bool windowedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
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
            value = args[++i];
        }
        if (!option.set(result.options, value)) {
            result.error = "bad value '" + std::string(value) + "' for " + std::string(name) +
                           ": expected " + option.expects;
            return result;
        }
        windowedGiven = windowedGiven || name == "--windowed";
    }
    if (!result.options.help) result.error = CheckCombination(result.options, windowedGiven);
    return result;
}

std::string UsageText() {
    return R"(Usage: snaptongue [options]
A frog at the bottom of the screen catches bugs with its tongue: press inside the aiming box,
aim with the arrow, release to throw.

Options:
  --scene NAME              start in this scene (default Level_Campaign)
  --level N                 set the current campaign level before the scene loads
  --seed N                  seed both random streams (default: from the clock)
  --data-dir DIR            keep the save file and preferences in DIR
  --headless                no window and no sound device (needs --frames)
  --frames N                run N frames, then exit
  --summary                 print one JSON line about the game when the program ends
  --windowed WxH            window size in pixels (default 1280x720)
  --fullscreen              full screen instead of a window
  --screenshot-at FRAME:FILE
                            save the window as a PNG after drawing FRAME (repeatable)
  --help                    show this text
)";
}

}  // namespace snaptongue::app
