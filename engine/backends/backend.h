#pragma once
// A backend is the engine's outside world: events, frame pacing, screen, textures, sound
// device, drawing. Windowed (SDL) or headless, chosen once at start-up.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/platform.h"

namespace engine {

class Input;
class Log;
class Scene;
class SoundBackend;
class TextureStore;
struct EngineConfig;

class Backend {
  public:
    virtual ~Backend() = default;

    // Queues this frame's input events; notes a request to close the window.
    virtual void PollEvents(Input& input) = 0;
    virtual bool CloseRequested() const = 0;
    // Waits as the frame cap requires and returns the raw time since the last frame.
    virtual float NextDeltaTime() = 0;
    virtual Vec2 ScreenSize() const = 0;

    virtual TextureStore& textures() = 0;
    virtual SoundBackend& soundBackend() = 0;

    virtual void Draw(Scene& scene) = 0;
    // Draws `scene` again and writes it as a PNG.
    virtual bool SaveScreenshot(Scene& scene, const std::filesystem::path& file,
                                std::string& error) = 0;
    // True when something rumbled.
    virtual bool Vibrate() = 0;

    // The window: full screen on the desktop, or a window of a size in window points (on a
    // high-density display the screen has more pixels). Headless keeps the values only.
    virtual void SetFullscreen(bool on) = 0;
    virtual bool Fullscreen() const = 0;
    virtual void SetWindowSize(int width, int height) = 0;
    virtual Vec2 WindowSize() const = 0;
    // The room the desktop has for a window (its display less panels and docks), in window
    // points; zero where it cannot tell.
    virtual Vec2 UsableDisplaySize() const = 0;
};

struct Time;

// The device the program runs on, as SDL reports it (desktop Linux is Other).
Platform DetectPlatform();
// SDL's per-user folder for the game's data; empty (and logged) if SDL cannot give one.
std::filesystem::path PreferencePath(Log& log);

// `time` is the engine's scene time (the headless recorder stamps sounds with it).
std::unique_ptr<Backend> MakeBackend(const EngineConfig& config,
                                     const std::vector<std::filesystem::path>& assetRoots,
                                     const Time& time, Log& log);

}  // namespace engine
