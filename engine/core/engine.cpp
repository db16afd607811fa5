/*
 * Brings the services up in order of need, then drives them frame by frame against one active
 * scene. A frame first fixes its time step and pause flag, then runs input, components, routines
 * and physics, and only at its end drops destroyed entities and swaps scenes, so the phases before
 * can keep using what they hold. LoadScene just stores a name that EndOfFrame hands to BuildScene;
 * StartScene reaches BuildScene directly between frames. Persistent entities and the serial count
 * pass from scene to scene.
 */
#include "engine/core/engine.h"

#include <stdlib.h>

#include <algorithm>
#include <system_error>

#include "engine/backends/backend.h"
#include "engine/core/asset_paths.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/image_library.h"
#include "engine/sound/sound.h"
#include "engine/uikit/ui_system.h"

namespace engine {

namespace {
// Every step can be undone and the arithmetic wraps at 64 bits, so two different seeds never give
// the same result.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t SeedFromClock(const Clock& clock) {
    return static_cast<uint64_t>(clock.Now().time_since_epoch().count());
}

// mkdtemp writes the name it chose over the X's in the string itself, hence the writable local; an
// empty path means no folder was made.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snaptongue-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}
}  // namespace

// Members initialise in the order engine.h declares them: clock_ must stay after systemClock_ and
// before seed_, which may read the time through it.
Engine::Engine(EngineConfig config, SceneTable scenes)
    : config_(std::move(config)),
      scenes_(std::move(scenes)),
      log_(config_.logToStderr, config_.stderrLogLevel),
      clock_(config_.clock ? config_.clock : &systemClock_),
      seed_(config_.seed ? *config_.seed : SeedFromClock(*clock_)),
      gameplayRandom_(seed_),
      decorationRandom_(SplitMix64(seed_)),
      platform_(config_.platform ? *config_.platform : DetectPlatform()) {
    // A clock seed is logged so the run can be replayed with it.
    if (!config_.seed) log_.Info("Random seed: " + std::to_string(seed_));
    assetRoots_ = config_.assetRoots.empty() ? DefaultAssetRoots() : config_.assetRoots;
    dataPath_ = config_.dataDir;
    if (dataPath_.empty() && IsHeadless()) {
        dataPath_ = MakeTemporaryFolder();
        // The destructor deletes the folder only when it was made here, never one named in the
        // config.
        ownsDataPath_ = !dataPath_.empty();
    } else if (dataPath_.empty()) {
        dataPath_ = PreferencePath(log_);
    }
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    std::string logError;
    if (config_.logFile && !log_.WriteToFile(dataPath_ / kLogFileName, logError))
        log_.Warning("Cannot write the log file: " + logError);
    prefs_ = std::make_unique<Prefs>(dataPath_, log_);
    // The stored window state must be in config_ before MakeBackend reads it.
    if (config_.rememberWindow) Settings::ApplyStoredWindow(*prefs_, config_);
    backend_ = MakeBackend(config_, assetRoots_, time_, log_);
    input_ = std::make_unique<Input>();
    sound_ = std::make_unique<Sound>(assetRoots_, backend_->soundBackend(), time_, log_);
    settings_ = std::make_unique<Settings>(*this);
    images_ = std::make_unique<ImageLibrary>(assetRoots_, backend_->textures(), log_);
    physics_ = std::make_unique<PhysicsWorld>(config_.physicsStep, config_.maxPhysicsStepsPerFrame);
    ui_ = std::make_unique<UiSystem>();
    // An empty scene to begin with, so the first BuildScene also has one to take entities and a
    // serial from.
    scene_ = std::make_unique<Scene>(*this, "", 1);
}

Engine::~Engine() {
    scene_.reset();  // components still reach the services while they go
    if (ownsDataPath_) {
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
    }
}

const std::string& Engine::ActiveSceneName() const {
    return scene_->name();
}

Vec2 Engine::ScreenSize() const {
    return backend_->ScreenSize();
}

bool Engine::StartScene(const std::string& name) {
    if (inFrame_) {
        // The running frame still uses the scene: wait for its end like any load.
        LoadScene(name);
        return scenes_.Find(name) != nullptr;
    }
    const SceneBuilder* builder = scenes_.Find(name);
    if (!builder) {
        log_.Error("Scene not found: " + name);
        return false;
    }
    BuildScene(name, *builder);
    return true;
}

void Engine::LoadScene(std::string name) {
    // Unknown names are recorded too, but leave an earlier valid request standing: after "Menu"
    // and then a misspelt name, "Menu" still loads.
    loadRequests_.push_back(name);
    if (!scenes_.Find(name)) {
        log_.Error("Scene not found: " + name);
        return;
    }
    pendingScene_ = std::move(name);
}

void Engine::BuildScene(const std::string& name, const SceneBuilder& builder) {
    // Persistent entities and the next serial must be taken before the old scene dies; continuing
    // the serial keeps creation order over the whole run.
    auto kept = scene_->TakePersistent();
    const uint64_t serial = scene_->NextSerial();
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, name, serial);
    scene_->Adopt(std::move(kept));
    pause_.ForgetSceneReasons();
    time_.sceneStart = time_.now;
    time_.sceneTime = 0;
    // A scene's physics starts on the step, as it does in a fresh engine.
    physics_->ResetAccumulator();
    if (sceneObserver_) sceneObserver_(name);
    scene_->Build([&] { builder(*scene_); });
    // What only the scene before used goes now; what both use stays loaded.
    images_->ReleaseUnused();
    sound_->ReleaseUnused();
}

void Engine::Reseed(uint64_t seed) {
    seed_ = seed;
    gameplayRandom_.Seed(seed_);
    // Mixed as in the constructor; with the plain seed both streams would produce the same
    // numbers.
    decorationRandom_.Seed(SplitMix64(seed_));
}

void Engine::RunFrames(int64_t count) {
    // A quit asked for inside a frame lets that frame finish; a count of zero or less runs
    // nothing.
    for (int64_t i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::Run() {
    while (!quitRequested_) RunFrame();
}

// The frame, phase by phase (see engine.h).
void Engine::RunFrame() {
    inFrame_ = true;
    BeginFrameTime();
    ReadInput();                                  // 1
    scene_->StartNewComponents();                 // 2
    scene_->UpdateComponents(framePaused_);       // 3
    if (!framePaused_) scene_->ResumeRoutines();  // 4
    if (!framePaused_) StepPhysics();             // 5
    EndOfFrame();                                 // 6
    // Cleared only after EndOfFrame, so a StartScene called by a scene builder there is queued
    // instead of replacing the scene being built.
    inFrame_ = false;
    Draw();  // 7
}

void Engine::BeginFrameTime() {
    // Headless keeps the backend's value. A windowed stall of 0.5 s advances only 0.05 s under the
    // default limit; at a time scale of 0.5 that moves scene time by 0.025 s, while realDeltaTime
    // stays 0.05.
    float dt = backend_->NextDeltaTime();
    if (!IsHeadless())
        dt =
            config_.fixedTimeWindowed ? config_.fixedDeltaTime : std::min(dt, config_.maxDeltaTime);
    // A pause asked for during the last frame holds for this whole one: scene time stands.
    framePaused_ = pause_.Any();
    time_.realDeltaTime = dt;
    const float scale = scene_->followsTimeScale ? timeScale_ : 1.0f;
    time_.deltaTime = framePaused_ ? 0.0f : dt * scale;
    time_.now += time_.deltaTime;
    time_.sceneTime += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::ReadInput() {
    backend_->PollEvents(*input_);
    if (backend_->CloseRequested()) quitRequested_ = true;
    input_->BeginFrame();
    // Away from the window the game waits, silent.
    const bool away =
        config_.pauseWhenAway && (!input_->WindowFocused() || input_->WindowMinimised());
    // framePaused_ is already fixed for this frame, so the pause holds from the next one, while
    // muting acts at once.
    pause_.Set(PauseReason::Window, away);
    sound_->SetMuted(away);
    if (input_->KeyPressed(Key::ToggleFullscreen))
        settings_->SetFullscreen(!settings_->Fullscreen());
    settings_->FollowWindow();
    ui_->ProcessInput(*scene_, *input_);
}

void Engine::StepPhysics() {
    physics_->Advance(time_.deltaTime, [&](const std::vector<TriggerContact>& contacts) {
        for (const TriggerContact& c : contacts) {
            Collider* a = c.a.get();
            Collider* b = c.b.get();
            // A contact with either side gone is dropped for both.
            if (!a || !b) continue;
            DeliverTrigger(a->entity(), *b);
            DeliverTrigger(b->entity(), *a);
        }
    });
}

void Engine::DeliverTrigger(Entity& entity, Collider& other) {
    // Components added by a handler hear of the next contact, not this one.
    const size_t count = entity.Components().size();
    // Components() is asked afresh each turn: a handler may add a component, and the growing
    // vector can move its storage, which would break an iterator.
    for (size_t i = 0; i < count; ++i) entity.Components()[i]->OnTriggerEnter(other);
}

void Engine::EndOfFrame() {
    scene_->RemoveDestroyed();
    if (!pendingScene_) return;
    // A refused load stays pending, so the gate is asked again each frame until it agrees or
    // another LoadScene changes the name.
    if (sceneGate_ && !sceneGate_(*pendingScene_)) return;
    const std::string name = std::move(*pendingScene_);
    // Cleared before the build, so that a LoadScene made by the builder survives as the next
    // request.
    pendingScene_.reset();
    if (const SceneBuilder* builder = scenes_.Find(name)) BuildScene(name, *builder);
}

void Engine::Draw() {
    // Nothing to see while minimised: no drawing, no GPU work.
    if (IsHeadless() || input_->WindowMinimised()) return;
    backend_->Draw(*scene_);
    TakeScreenshots();
}

void Engine::TakeScreenshots() {
    for (const ScreenshotRequest& r : config_.screenshots) {
        if (r.frame != time_.frameCount) continue;
        SaveScreenshot(r.file);
        // Counts failed saves too, so one failure does not keep the run from ending.
        ++screenshotsTaken_;
    }
    if (config_.quitAfterScreenshots && !config_.screenshots.empty() &&
        screenshotsTaken_ >= config_.screenshots.size())
        Quit();
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
    std::string error;
    if (!backend_->SaveScreenshot(*scene_, file, error)) {
        log_.Error("Screenshot failed: " + file.string() + ": " + error);
        return false;
    }
    log_.Notice("Screenshot saved: " + file.string());
    return true;
}

void Engine::Vibrate() {
    if (!settings_->Vibration()) return;
    ++vibrations_;
    backend_->Vibrate();
}

}  // namespace engine
