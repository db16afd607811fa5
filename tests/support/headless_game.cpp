/*
 * Runs a real engine without a window for tests. The constructor turns the options into an engine
 * configuration over a new temporary folder and may start a scene. Input methods only queue
 * events, so a test has to step frames before the scene reacts; the tap helpers do that
 * themselves. Presses and moves share one remembered pointer position, which a release then uses.
 */
#include "tests/support/headless_game.h"

#include <algorithm>
#include <chrono>

#include "engine/render/camera.h"
#include "engine/uikit/rect_transform.h"
#include "game/process_state.h"
#include "tests/support/temporary_folder.h"

namespace testsupport {

namespace {
// 2024-01-01 12:00:00 UTC.
constexpr auto kDefaultNow = engine::WallTime(std::chrono::seconds(1704110400));

}  // namespace

HeadlessGame::HeadlessGame(engine::SceneTable scenes, const std::string& firstScene,
                           HeadlessOptions options)
    : clock_(options.now.value_or(kDefaultNow)),
      dataDir_(MakeTemporaryFolder("snaptongue-test-")),
      frameTime_(options.dt) {
    // Comes before the engine exists, so that no scene can start with state left by an earlier
    // game in this process.
    snaptongue::ResetProcessState();
    if (options.prepareDataDir) options.prepareDataDir(dataDir_);
    engine::EngineConfig config;
    config.backend = engine::BackendKind::Headless;
    config.width = options.width;
    config.height = options.height;
    config.fixedDeltaTime = options.dt;
    config.seed = options.seed;
    config.platform = options.platform;
    // The engine keeps the address of this object's clock, so a test that moves clock() also moves
    // the engine's wall time.
    config.clock = &clock_;
    config.dataDir = dataDir_;
    config.assetRoots = options.assetRoots;
    config.logToStderr = options.logToStderr;
    config.rememberWindow = options.rememberWindow;
    config.displayWidth = static_cast<int>(options.display.x);
    config.displayHeight = static_cast<int>(options.display.y);
    engine_ = std::make_unique<engine::Engine>(std::move(config), std::move(scenes));
    // Set before the first scene starts, so that scene is built with the insets in force.
    engine_->SetSafeInsets(options.insets);
    if (!firstScene.empty()) engine_->StartScene(firstScene);
}

HeadlessGame::~HeadlessGame() {
    // The engine goes first, so that nothing is still using the folder when it is deleted.
    engine_.reset();
    std::error_code ec;
    // The error_code form does not throw on a failed deletion, which in a destructor would end the
    // test program.
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessGame::StepFrames(int64_t frames) {
    engine_->RunFrames(frames);
}

void HeadlessGame::StepSeconds(double seconds) {
    // Scene time stands while the game is paused: such a frame counts its own length.
    double left = seconds - 1e-9;
    while (left > 0 && !engine_->QuitRequested()) {
        const double before = engine_->time().now;
        // Read before the frame runs, as the frame itself may pause or resume the game.
        const bool paused = engine_->IsPaused();
        engine_->RunFrame();
        left -= paused ? frameTime_ : engine_->time().now - before;
    }
}

void HeadlessGame::PressAt(engine::Vec2 screen) {
    pointer_ = screen;
    engine_->input().Queue(engine::InputEvent::Down(screen));
}

void HeadlessGame::MoveTo(engine::Vec2 screen) {
    pointer_ = screen;
    engine_->input().Queue(engine::InputEvent::Move(screen));
}

void HeadlessGame::Release() {
    engine_->input().Queue(engine::InputEvent::Up(pointer_));
}

void HeadlessGame::TapAt(engine::Vec2 screen) {
    PressAt(screen);
    // A frame between the two events lets the scene see the press before the release.
    StepFrames(1);
    Release();
    StepFrames(1);
}

engine::Vec2 HeadlessGame::WorldToScreen(engine::Vec2 world) const {
    const engine::Camera* camera = engine::Camera::Main(engine_->scene());
    // Without a camera the world point is returned unchanged, as if it were in pixels.
    return camera ? camera->WorldToScreenPoint(engine::Vec3(world)).xy() : world;
}

bool HeadlessGame::TapUi(std::string_view entityName) {
    const engine::Entity* e = FindEntity(entityName);
    const auto* rect = e ? e->GetComponent<engine::RectTransform>() : nullptr;
    // An entity that is missing or has no rectangle returns here, before any input is queued or
    // frame run.
    if (!rect) return false;
    const engine::Rect r = rect->ScreenRect();
    TapAt({r.x + r.width / 2, r.y + r.height / 2});
    return true;
}

void HeadlessGame::Type(std::string utf8) {
    engine_->input().Queue(engine::InputEvent::Typed(std::move(utf8)));
}

void HeadlessGame::PressKey(engine::Key key) {
    engine_->input().Queue(engine::InputEvent::KeyDown(key));
    engine_->input().Queue(engine::InputEvent::KeyUp(key));
}

void HeadlessGame::SetWindowFocus(bool focused) {
    engine_->input().Queue(engine::InputEvent::Focus(focused));
}

const std::vector<engine::PlayedSound>& HeadlessGame::SoundsPlayed() const {
    return engine_->sound().Played();
}

int HeadlessGame::SoundCount(std::string_view clip) const {
    const auto& played = SoundsPlayed();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(),
                      [&](const engine::PlayedSound& s) { return s.clip == clip; }));
}

}  // namespace testsupport
