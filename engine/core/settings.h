#pragma once
// The player's settings, kept as preferences beside the save and applied the moment they
// change: the music and effects volumes, the game speed (an assist: scene time runs slower),
// full screen and the window's size, vibration, and reduced motion (read by the game: no
// camera shake, no flashing, no zoom pulses). Read when the engine starts; a value out of its
// range is logged and clamped, a missing one takes its default.

#include <string>

#include "engine/core/math.h"

namespace engine {

class Engine;
class Prefs;
struct EngineConfig;

class Settings {
  public:
    static constexpr const char* kMusicVolume = "music_volume";      // percent, 0..100
    static constexpr const char* kEffectsVolume = "effects_volume";  // percent, 0..100
    static constexpr const char* kGameSpeed = "game_speed";          // percent, 50..100
    static constexpr const char* kFullscreen = "fullscreen";         // 0 or 1
    static constexpr const char* kWindowWidth = "window_width";      // window points
    static constexpr const char* kWindowHeight = "window_height";
    static constexpr const char* kVibration = "vibration";           // 0 or 1
    static constexpr const char* kReducedMotion = "reduced_motion";  // 0 or 1
    static constexpr int kMinGameSpeed = 50;
    static constexpr int kMinWindowSide = 320;

    // The window the engine opens when it remembers the last one: the stored size and full
    // screen choice replace the config's, where they are stored.
    static void ApplyStoredWindow(const Prefs& prefs, EngineConfig& config);

    // Reads the stored values and applies them to the engine's sound and time.
    explicit Settings(Engine& engine);
    // A resize not yet stored (the last frame's) is stored now.
    ~Settings();

    int MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(int percent);
    int EffectsVolume() const { return effectsVolume_; }
    void SetEffectsVolume(int percent);
    int GameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(int percent);
    bool Fullscreen() const;
    void SetFullscreen(bool on);
    // The size of the window when it is not full screen, in window points.
    Vec2 WindowSize() const;
    // Kept within the desktop's room for a window, where the backend can tell it.
    void SetWindowSize(int width, int height);
    bool FitsDisplay(int width, int height) const;
    bool Vibration() const { return vibration_; }
    void SetVibration(bool on);
    bool ReducedMotion() const { return reducedMotion_; }
    void SetReducedMotion(bool on);

    // Once a frame: a window the player resized by hand keeps its new size next time. The size
    // is stored once it has held for a frame, so a drag writes the file once, at its end.
    void FollowWindow();

  private:
    int Read(const std::string& key, int fallback, int min, int max) const;
    void Store(const std::string& key, int value);
    void StoreWindow(Vec2 size);
    // A window opened larger than the desktop has room for (a size stored on a larger display)
    // shrinks to fit, and that size is stored.
    void FitWindowToDisplay();
    void ApplySound();

    Engine& engine_;
    int musicVolume_;
    int effectsVolume_;
    int gameSpeed_;
    bool vibration_;
    bool reducedMotion_;
    Vec2 lastWindow_;           // as the window last was
    Vec2 storedWindow_;         // as the preferences hold it (0 where they hold none)
    bool windowMoved_ = false;  // resized by hand since the size was last stored
};

}  // namespace engine
