// Pause: scene time, frame steps, routines and physics stand still while any reason holds;
// components that ask to run while paused go on; the window's focus pauses and mutes; a scene
// load ends every reason but the window's; the game speed slows scene time.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound.h"
#include "tests/support/headless_game.h"

namespace {

using engine::PauseReason;

// Records what the pause tests look at afterwards: how many frame steps it was given, the delta of
// the latest one, and whether its routine got past the wait.
class Counter : public engine::Component {
  public:
    int updates = 0;
    // Starts at -1, so a test that expects a delta of 0 cannot pass unless Update really ran.
    float lastDelta = -1;
    bool woke = false;

    void Update() override {
        ++updates;
        lastDelta = DeltaTime();
    }
    // The flag is set only once the coroutine is resumed after its wait. That wait counts scene
    // time, so a pause or a slower game speed stretches it.
    engine::Routine WaitOneSecond() {
        co_await engine::WaitSeconds{1};
        woke = true;
    }
};

// Both builders are empty: the tests add their own entities, and B only gives LoadScene somewhere
// to go.
engine::SceneTable TwoScenes() {
    engine::SceneTable table;
    table.Add("A", [](engine::Scene&) {});
    table.Add("B", [](engine::Scene&) {});
    return table;
}

// The reference is bound from game, so game has to stay declared above it.
struct PauseTest : ::testing::Test {
    testsupport::HeadlessGame game{TwoScenes(), "A"};
    engine::Engine& engine = game.engine();

    Counter& AddCounter(bool whilePaused = false) {
        auto& c = game.scene().CreateEntity("counter").AddComponent<Counter>();
        c.updateWhilePaused = whilePaused;
        return c;
    }
};

// The wait gets 0.5 s before the pause and 0.45 s after it, 0.95 s in all, so it must still be
// pending; 0.1 s more makes 1.05 s and ends it. Had the five paused seconds counted, the routine
// would have woken during the pause.
TEST_F(PauseTest, ARoutineWaitingOneSecondWaitsOutAFiveSecondPause) {
    Counter& c = AddCounter();
    c.StartRoutine(c.WaitOneSecond());
    game.StepSeconds(0.5);
    engine.SetPaused(PauseReason::Player, true);
    const double sceneTime = engine.time().now;
    game.StepSeconds(5);
    EXPECT_FALSE(c.woke);
    EXPECT_EQ(engine.time().now, sceneTime);
    engine.SetPaused(PauseReason::Player, false);
    game.StepSeconds(0.45);
    EXPECT_FALSE(c.woke);
    game.StepSeconds(0.1);
    EXPECT_TRUE(c.woke);
}

TEST_F(PauseTest, PhysicsAndFrameStepsStopButThoseThatRunWhilePausedGoOn) {
    Counter& still = AddCounter();
    Counter& menu = AddCounter(true);
    engine::Entity& bug = game.scene().CreateEntity("bug");
    bug.transform().SetPosition({5, 5});
    bug.AddComponent<engine::RigidBody>().SetVelocity({2, 0});
    bug.AddComponent<engine::CircleCollider>(0.3f);
    game.StepFrames(10);
    engine.SetPaused(PauseReason::Dialog, true);
    game.StepFrames(1);  // the frame that was running when the pause was asked for
    // The baselines are taken only after that extra frame, so the 120 frames that follow are
    // compared with a state that is already paused.
    const engine::Vec3 at = bug.transform().Position();
    const int updates = still.updates;
    const int menuUpdates = menu.updates;
    game.StepFrames(120);
    EXPECT_EQ(bug.transform().Position(), at);
    EXPECT_EQ(still.updates, updates);
    EXPECT_EQ(menu.updates, menuUpdates + 120);
    // A component that runs while paused still gets its frame step, but with a delta of zero,
    // because scene time stands still for it too.
    EXPECT_EQ(menu.lastDelta, 0);
    engine.SetPaused(PauseReason::Dialog, false);
    game.StepFrames(2);
    EXPECT_GT(bug.transform().Position().x, at.x);
    EXPECT_EQ(still.updates, updates + 2);
}

TEST_F(PauseTest, LosingTheWindowsFocusPausesAndMutesUntilItComesBack) {
    Counter& c = AddCounter();
    game.StepFrames(2);
    game.SetWindowFocus(false);
    game.StepFrames(1);
    EXPECT_TRUE(engine.IsPausedBy(PauseReason::Window));
    EXPECT_TRUE(engine.sound().Muted());
    // Read after the frame that handled the focus event; from here the count must not move at all.
    const int updates = c.updates;
    game.StepFrames(60);
    EXPECT_EQ(c.updates, updates);
    // A scene load keeps the window's reason: the player is still away.
    engine.LoadScene("B");
    // From here only the engine's own state is checked, since the counter was made in the scene
    // being left.
    game.StepFrames(1);
    EXPECT_TRUE(engine.IsPaused());
    game.SetWindowFocus(true);
    game.StepFrames(1);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(engine.sound().Muted());
}

TEST_F(PauseTest, MinimisingPausesAndMutesUntilTheWindowIsShownAgain) {
    Counter& c = AddCounter();
    game.StepFrames(2);
    // The focus is never touched here, so minimising alone has to set the window's reason and the
    // mute.
    engine.input().Queue(engine::InputEvent::Minimised(true));
    game.StepFrames(1);
    EXPECT_TRUE(engine.IsPausedBy(PauseReason::Window));
    EXPECT_TRUE(engine.sound().Muted());
    const int updates = c.updates;
    game.StepFrames(30);
    EXPECT_EQ(c.updates, updates);
    engine.input().Queue(engine::InputEvent::Minimised(false));
    game.StepFrames(1);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(engine.sound().Muted());
}

// Two reasons are held at once, so the load has to end both. The frame after LoadScene carries it
// out although the engine is paused when it is asked for, which the scene name confirms.
TEST_F(PauseTest, ASceneLoadStartsTheNewSceneUnpaused) {
    engine.SetPaused(PauseReason::Player, true);
    engine.SetPaused(PauseReason::Dialog, true);
    engine.LoadScene("B");
    game.StepFrames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    EXPECT_FALSE(engine.IsPaused());
}

TEST_F(PauseTest, TheGameSpeedSlowsSceneTimeAndWhatWaitsOnIt) {
    // Without this the scene keeps wall-clock pace, as the next test shows.
    game.scene().followsTimeScale = true;
    Counter& c = AddCounter();
    engine.SetTimeScale(0.5f);
    c.StartRoutine(c.WaitOneSecond());
    game.StepFrames(119);  // 119 frames at 1/120 s of scene time each
    EXPECT_FALSE(c.woke);
    // 119 frames give 119/120 s, just short of the wait, and 121 give 121/120 s, just past it. The
    // exact 120th frame is left unchecked, as rounding could tip it either way.
    game.StepFrames(2);
    EXPECT_TRUE(c.woke);
    EXPECT_NEAR(c.lastDelta, 1.0f / 120, 1e-7);
    EXPECT_NEAR(engine.time().realDeltaTime, 1.0f / 60, 1e-7);
}

TEST_F(PauseTest, ASceneThatDoesNotFollowTheGameSpeedKeepsWallClockPace) {
    Counter& c = AddCounter();
    engine.SetTimeScale(0.5f);
    c.StartRoutine(c.WaitOneSecond());
    // 61 frames at 1/60 s make about 1.017 s. At half speed they would make only about 0.508 s,
    // and the routine would still be waiting.
    game.StepFrames(61);
    EXPECT_TRUE(c.woke);
    EXPECT_NEAR(c.lastDelta, 1.0f / 60, 1e-7);
}

}  // namespace

namespace {

// A bot or a recording keeps playing wherever the desktop's focus goes.
TEST(PauseWhenAway, OffTheWindowsFocusChangesNothing) {
    // The engine is built directly from a config here, with pauseWhenAway turned off.
    engine::EngineConfig config;
    config.backend = engine::BackendKind::Headless;
    config.seed = 1;
    config.logToStderr = false;
    config.pauseWhenAway = false;
    engine::Engine engine(config, TwoScenes());
    engine.StartScene("A");
    engine.input().Queue(engine::InputEvent::Focus(false));
    engine.RunFrames(2);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(engine.sound().Muted());
    EXPECT_GT(engine.time().now, 0);
}

}  // namespace
