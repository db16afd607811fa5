#pragma once
// How the engine starts: backend, window or virtual screen, folders, seed, timing. The app
// fills it from its command line; tests and bots fill it directly.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {

class Clock;

enum class BackendKind {
    Windowed,  // SDL window, renderer and mixer
    Headless,  // no window, no audio device: fixed dt, as fast as possible
};

// Save the frame as a PNG after drawing frame `frame` (the first frame is 1). Windowed only.
struct ScreenshotRequest {
    int64_t frame = 0;
    std::filesystem::path file;
};

struct EngineConfig {
    BackendKind backend = BackendKind::Windowed;

    // The window's initial size, or the headless virtual screen, in pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Headless: the desktop's room for a window, as a display would give it (0: room for any).
    int displayWidth = 0;
    int displayHeight = 0;
    // Open the window as the player last left it (stored size, full screen), where stored.
    bool rememberWindow = false;
    // Pause, silent, while the window is unfocused or minimised. Off for a bot or a recording,
    // whose course must not depend on where the desktop's focus is.
    bool pauseWhenAway = true;
    bool vsync = true;
    int maxFramesPerSecond = 60;  // frame cap, kept even with vsync (some drivers never wait)
    std::string windowTitle = "Snaptongue";
    std::vector<ScreenshotRequest> screenshots;
    bool quitAfterScreenshots = false;  // end Run() once the last screenshot is saved

    // Persistent data (prefs, the save file). Empty: SDL's pref path when windowed, a fresh
    // temporary folder when headless (so a bot never touches a player's data).
    std::filesystem::path dataDir;
    // Folders searched in order for images/, sounds/ and fonts/. Empty: the asset folder found
    // next to the executable or in the source tree (see engine/core/asset_paths.h).
    std::vector<std::filesystem::path> assetRoots;

    std::optional<uint64_t> seed;      // both random streams; from the clock when empty
    std::optional<Platform> platform;  // pretend to be another device (tests)
    const Clock* clock = nullptr;      // wall clock, not owned; the system clock when null
    bool logToStderr = true;
    LogLevel stderrLogLevel = LogLevel::Info;  // lines below it go to the memory and the file only
    bool logFile = false;                      // the whole log also in <data folder>/snaptongue.log

    float fixedDeltaTime = 1.0f / 60.0f;  // headless frame time
    // Windowed frames advance by fixedDeltaTime too (still paced): a windowed run then plays
    // exactly like a headless one, for scenario viewing and repeatable screenshots.
    bool fixedTimeWindowed = false;
    float maxDeltaTime = 1.0f / 20.0f;  // windowed frame time is clamped to this
    float physicsStep = 1.0f / 60.0f;
    int maxPhysicsStepsPerFrame = 4;
};

}  // namespace engine
