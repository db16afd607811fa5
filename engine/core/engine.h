#pragma once
// Engine: owns the backend, the scene table, the active scene (with the persistent entities)
// and the services. One frame runs the phases in this order (Engine::RunFrame):
//   1. input: pointer, keys, then UI clicks and text entry;
//   2. Start() for components not started yet;
//   3. Update() for active components, in creation order;
//   4. routines whose wait is over;
//   5. physics fixed steps; after each, its trigger contacts go to both sides;
//   6. destroyed entities removed, a requested scene load applied;
//   7. draw (windowed): the world through the camera, then the canvases.
// While the game is paused (engine/core/pause.h) phases 3 to 5 run only for the components
// that ask to run while paused, and scene time stands still.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine_config.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/pause.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/safe_area.h"
#include "engine/core/scene_table.h"
#include "engine/core/time.h"

namespace engine {

class Backend;
class Collider;
class Entity;
class ImageLibrary;
class Input;
class PhysicsWorld;
class Scene;
class Settings;
class Sound;
class UiSystem;

class Engine {
  public:
    // The whole log, when EngineConfig::logFile asks for it, in the data folder.
    static constexpr const char* kLogFileName = "snaptongue.log";

    Engine(EngineConfig config, SceneTable scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Builds the named scene now (before the first frame, or from a test between frames; inside
    // a frame it is a LoadScene). False and an error logged when the table has no such scene.
    bool StartScene(const std::string& name);
    // Asks for a scene change at the end of this frame. Asking again in the same frame is
    // harmless; the last name asked for wins. Unknown names are logged and ignored.
    void LoadScene(std::string name);
    bool HasScene(std::string_view name) const { return scenes_.Find(name) != nullptr; }
    // Asked before a requested scene is built: while it answers false the current scene runs on
    // and the load waits (a page still fetching the pictures the scene shows).
    using SceneGate = std::function<bool(const std::string& scene)>;
    void SetSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }
    Scene& scene() { return *scene_; }
    const std::string& ActiveSceneName() const;
    // Every LoadScene request so far, in order (for tests).
    const std::vector<std::string>& SceneLoadRequests() const { return loadRequests_; }

    void RunFrame();
    void RunFrames(int64_t count);
    // Frames until Quit() or the window is closed.
    void Run();
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Pausing takes effect from the next frame on; a scene load ends every reason but the
    // window's.
    void SetPaused(PauseReason reason, bool paused) { pause_.Set(reason, paused); }
    bool IsPaused() const { return pause_.Any(); }
    bool IsPausedBy(PauseReason reason) const { return pause_.Has(reason); }
    // Scene time runs at this fraction of real time (the game speed assist), from the next
    // frame on, in the scenes that follow it (Scene::followsTimeScale).
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float TimeScale() const { return timeScale_; }

    Input& input() { return *input_; }
    Settings& settings() { return *settings_; }
    UiSystem& ui() { return *ui_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Prefs& prefs() { return *prefs_; }
    Sound& sound() { return *sound_; }
    ImageLibrary& images() { return *images_; }
    PhysicsWorld& physics() { return *physics_; }
    Random& gameplayRandom() { return gameplayRandom_; }
    Random& decorationRandom() { return decorationRandom_; }
    const Clock& clock() const { return *clock_; }
    uint64_t Seed() const { return seed_; }
    // Both random streams start again as an engine started with `seed` has them.
    void Reseed(uint64_t seed);
    // Called with a scene's name just before it is built (after the one before is gone).
    void SetSceneObserver(std::function<void(const std::string& name)> observer) {
        sceneObserver_ = std::move(observer);
    }

    Platform platform() const { return platform_; }
    // A short rumble on a connected game controller, unless the player turned vibration off;
    // nothing otherwise. Counted for tests.
    void Vibrate();
    int VibrationCount() const { return vibrations_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }
    const std::vector<std::filesystem::path>& assetRoots() const { return assetRoots_; }
    // The window (or headless virtual screen) in pixels.
    Vec2 ScreenSize() const;
    // The part of the screen nothing of the device hides, in pixels (origin bottom-left).
    Rect SafeArea() const { return safeInsets_.Inside(ScreenSize()); }
    const SafeInsets& safeInsets() const { return safeInsets_; }
    void SetSafeInsets(const SafeInsets& insets) { safeInsets_ = insets; }
    bool IsHeadless() const { return config_.backend == BackendKind::Headless; }
    // From the next frame on, windowed frames too play the fixed frame time.
    void SetFixedTimeWindowed(bool on) { config_.fixedTimeWindowed = on; }
    const EngineConfig& config() const { return config_; }

    // Windowed: writes the last drawn frame as a PNG. False (and logged) headless or on failure.
    bool SaveScreenshot(const std::filesystem::path& file);

  private:
    friend class Settings;  // applies the window settings through the backend

    void BeginFrameTime();
    void ReadInput();
    void StepPhysics();
    void EndOfFrame();
    void Draw();
    void BuildScene(const std::string& name, const SceneBuilder& builder);
    void DeliverTrigger(Entity& entity, Collider& other);
    void TakeScreenshots();

    EngineConfig config_;
    SceneTable scenes_;
    Log log_;
    SystemClock systemClock_;
    const Clock* clock_;
    uint64_t seed_;
    Random gameplayRandom_;
    Random decorationRandom_;
    Platform platform_;
    SafeInsets safeInsets_;
    Time time_;
    std::function<void(const std::string&)> sceneObserver_;
    std::filesystem::path dataPath_;
    std::vector<std::filesystem::path> assetRoots_;
    bool ownsDataPath_ = false;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<ImageLibrary> images_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Scene> scene_;

    std::optional<std::string> pendingScene_;
    SceneGate sceneGate_;
    std::vector<std::string> loadRequests_;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    PauseState pause_;
    bool framePaused_ = false;  // as the running frame began
    float timeScale_ = 1;
    int vibrations_ = 0;
    size_t screenshotsTaken_ = 0;
};

}  // namespace engine
