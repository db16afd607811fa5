#pragma once
// The program's command line:
//   snaptongue [--scene NAME] [--level N] [--seed N] [--data-dir DIR] [--headless] [--frames N]
//              [--summary] [--windowed WxH | --fullscreen] [--max-fps N] [--fixed-time]
//              [--screenshot-at FRAME:FILE]...
//              [--autoplay] [--record FILE | --replay FILE] [--hash-stream FILE]
//              [--levels A-B --seeds K --report FILE] [--redraw-report FILE]
//              [--log-level LEVEL] [-h | --help]
// Options take their value as the next argument or after '=' (--level=4).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/save/save_data.h"

namespace snaptongue::app {

// Window and virtual screen sides, in pixels: larger ones no display or texture can have.
inline constexpr int kMaxScreenSide = 16384;
inline bool IsScreenSide(int pixels) {
    return pixels >= 1 && pixels <= kMaxScreenSide;
}
// Levels with a slot in the save record (0 is the campaign tutorial).
inline bool IsSavedLevel(int level) {
    return level >= 0 && level < SaveData::kLevelSlots;
}

struct WindowSize {
    int width = 1280;
    int height = 720;
    bool operator==(const WindowSize&) const = default;
};

struct Screenshot {
    int64_t frame = 0;
    std::filesystem::path file;
    bool operator==(const Screenshot&) const = default;
};

// "3-9": both ends included, the first no greater than the second.
struct LevelRange {
    int first = 0;
    int last = 0;
    bool operator==(const LevelRange&) const = default;
};

struct CommandLine {
    std::string scene;  // empty: see StartingScene
    std::optional<int> level;
    std::optional<uint64_t> seed;
    std::filesystem::path dataDir;
    bool headless = false;
    std::optional<int64_t> frames;
    bool summary = false;
    WindowSize size;
    bool windowGiven = false;  // --windowed: this size, not the one the player left
    bool fullscreen = false;
    std::optional<int> maxFps;  // 0: no frame cap and no vsync; empty: the engine's default
    bool fixedTime = false;     // windowed frames take the headless frame time too
    std::vector<Screenshot> screenshots;
    bool autoplay = false;
    std::filesystem::path record;  // empty: no recording
    std::filesystem::path replay;
    std::filesystem::path hashStream;
    std::optional<LevelRange> levels;  // the campaign report's levels
    int seeds = 1;                     // games per level in the report
    std::filesystem::path report;
    std::filesystem::path redrawReport;  // a report's table to draw the chart and summary of
    // What reaches stderr: by default the warnings and the few lines a player should see.
    engine::LogLevel logLevel = engine::LogLevel::Notice;
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
ParseResult ParseCommandLine(std::span<const std::string> args);

std::string UsageText();

// The scene given, else "Level_Campaign" when a level (or the report's levels) is, else the
// game's own first scene, "Load Splash".
std::string StartingScene(const CommandLine& options);

}  // namespace snaptongue::app
