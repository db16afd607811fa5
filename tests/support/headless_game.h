#pragma once
// The headless harness for game and engine tests: runs real scenes on the headless backend
// with a seed, a temporary data folder, a manual wall clock and a scripted pointer. Each game
// starts as a new process: what the game keeps outside its scenes is reset first.
//
//   testsupport::HeadlessGame game(MakeSceneTable(), "Level_Campaign",
//                                  testsupport::HeadlessOptions().Seed(7));
//   game.StepSeconds(2.0);
//   game.TapAtWorld({9, 6});
//   EXPECT_TRUE(game.Logged("Current Level Won: 1"));

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/sound/sound.h"

namespace testsupport {

struct HeadlessOptions {
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    float dt = 1.0f / 60.0f;
    // The manual clock's start: 2024-01-01 12:00:00 UTC unless set.
    std::optional<engine::WallTime> now;
    std::optional<engine::Platform> platform;
    // Default: the engine's (assets next to the test program, then the source tree's).
    std::vector<std::filesystem::path> assetRoots;
    bool logToStderr = false;
    bool rememberWindow = false;  // open the window as the stored settings say
    engine::SafeInsets insets;    // what a phone's notch and corners would hide
    engine::Vec2 display;         // the desktop's room for a window (zero: room for any)
    // Runs on the fresh data folder before the engine starts (to place a save or prefs file).
    std::function<void(const std::filesystem::path& dataDir)> prepareDataDir;

    // Chainable setters (designated initialisers that skip fields warn under -Wextra).
    HeadlessOptions& Seed(uint64_t s) { return seed = s, *this; }
    HeadlessOptions& Screen(int w, int h) { return width = w, height = h, *this; }
    HeadlessOptions& FrameTime(float seconds) { return dt = seconds, *this; }
    HeadlessOptions& Now(engine::WallTime t) { return now = t, *this; }
    HeadlessOptions& OnPlatform(engine::Platform p) { return platform = p, *this; }
    HeadlessOptions& Assets(std::vector<std::filesystem::path> roots) {
        return assetRoots = std::move(roots), *this;
    }
    HeadlessOptions& EchoLog(bool echo = true) { return logToStderr = echo, *this; }
    HeadlessOptions& RememberWindow() { return rememberWindow = true, *this; }
    HeadlessOptions& Insets(engine::SafeInsets i) { return insets = i, *this; }
    HeadlessOptions& Display(int w, int h) {
        return display = {static_cast<float>(w), static_cast<float>(h)}, *this;
    }
    HeadlessOptions& PrepareDataDir(std::function<void(const std::filesystem::path&)> f) {
        return prepareDataDir = std::move(f), *this;
    }
};

class HeadlessGame {
  public:
    // Builds `firstScene` at once; an empty name starts with an empty scene.
    HeadlessGame(engine::SceneTable scenes, const std::string& firstScene,
                 HeadlessOptions options = {});
    ~HeadlessGame();  // removes the data folder
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }
    engine::ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void StepFrames(int64_t frames = 1);
    // Whole frames until at least `seconds` of scene time have passed (while paused, until as
    // many frames as would take have run).
    void StepSeconds(double seconds);

    // The pointer, in screen pixels (origin bottom-left); each takes effect on the next frame.
    void PressAt(engine::Vec2 screen);
    void MoveTo(engine::Vec2 screen);
    void Release();  // where the pointer is
    // Press, one frame, release, one frame.
    void TapAt(engine::Vec2 screen);
    // The same through the scene's first camera.
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;
    void PressAtWorld(engine::Vec2 world) { PressAt(WorldToScreen(world)); }
    void TapAtWorld(engine::Vec2 world) { TapAt(WorldToScreen(world)); }
    // Taps the centre of the named entity's UI rectangle; false if there is none.
    bool TapUi(std::string_view entityName);
    void Type(std::string utf8);
    // Down and up in the next frame (it reads as pressed, not held).
    void PressKey(engine::Key key);
    // The window gains or loses the keyboard focus, as the next frame sees it.
    void SetWindowFocus(bool focused);

    const std::deque<engine::LogEntry>& LogEntries() const { return engine_->log().Entries(); }
    bool Logged(std::string_view text) const { return engine_->log().Contains(text); }
    int LogCount(std::string_view text) const { return engine_->log().Count(text); }
    const std::vector<engine::PlayedSound>& SoundsPlayed() const;
    int SoundCount(std::string_view clip) const;
    const std::vector<std::string>& SceneLoadRequests() const {
        return engine_->SceneLoadRequests();
    }
    // The scene last asked for; empty before any.
    std::string LastSceneLoad() const {
        const auto& requests = SceneLoadRequests();
        return requests.empty() ? std::string() : requests.back();
    }

    engine::Entity* FindEntity(std::string_view name) const {
        return engine_->scene().FindEntity(name);
    }
    template <class T>
    T* Find() const {
        return engine_->scene().FindObjectOfType<T>(true);
    }

  private:
    engine::Vec2 pointer_;
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
    double frameTime_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
