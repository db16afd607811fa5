// The primary pointer's edges per frame and the back key, as components see them.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/support/headless_game.h"

namespace {

// "P" pressed, "H" held, "R" released, "B" back, per frame.
struct PointerLog : engine::Component {
    // One entry for each Update, and an empty string for a frame in which nothing happened, so the
    // list also shows how long each state lasted.
    std::vector<std::string> frames;
    void Update() override {
        const engine::Input& in = input();
        frames.push_back(std::string(in.PointerPressed() ? "P" : "") +
                         (in.PointerHeld() ? "H" : "") + (in.PointerReleased() ? "R" : "") +
                         (in.BackPressed() ? "B" : ""));
    }
};

TEST(Input, PressHoldAndReleaseEachShowForOneFrameAtTheirEdges) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    auto& log = game.scene().CreateEntity("log").AddComponent<PointerLog>();
    game.PressAt({100, 50});
    game.StepFrames(3);
    game.MoveTo({200, 60});
    game.StepFrames(1);
    EXPECT_EQ(game.engine().input().PointerPosition(), (engine::Vec2{200, 60}));
    game.Release();
    game.StepFrames(2);
    game.PressKey(engine::Key::Back);
    game.StepFrames(2);
    // The eight entries match the 3 + 1 + 2 + 2 frames stepped. The press frame counts as held
    // too, the release frame does not, and the back key shows for a single frame.
    EXPECT_EQ(log.frames, (std::vector<std::string>{"PH", "H", "H", "H", "R", "", "B", ""}));
}

TEST(Input, AQuickClickBetweenTwoFramesReadsAsPressThenRelease) {
    // Used without an engine, so the test opens each frame itself with BeginFrame.
    engine::Input in;
    in.Queue(engine::InputEvent::Down({10, 10}));
    in.Queue(engine::InputEvent::Move({11, 12}));
    in.Queue(engine::InputEvent::Up({12, 14}));
    in.Queue(engine::InputEvent::KeyDown(engine::Key::Back));
    // Takes the press and the move but leaves the release queued, since a click that began and
    // ended in one frame would never be seen as held. The position therefore stops at the move's
    // (11, 12).
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_FALSE(in.PointerReleased());
    EXPECT_EQ(in.PointerPosition(), (engine::Vec2{11, 12}));
    EXPECT_TRUE(in.BackPressed()) << "keys are not held back";
    // The release kept back now takes effect, and brings its own position with it.
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressed());
    EXPECT_TRUE(in.PointerReleased());
    EXPECT_EQ(in.PointerPosition(), (engine::Vec2{12, 14}));
    in.Queue(engine::InputEvent::Up({12, 14}));  // a second release without a press: no edge
    in.BeginFrame();
    EXPECT_FALSE(in.PointerReleased());
}

}  // namespace

namespace {

// A key held as the window loses the focus has its release go to another window: it reads as
// let go from then on, and the direction keys read zero.
TEST(Input, KeysHeldWhenTheFocusGoesReadAsLetGo) {
    engine::Input in;
    in.Queue(engine::InputEvent::KeyDown(engine::Key::Right));
    in.Queue(engine::InputEvent::KeyDown(engine::Key::Up));
    in.BeginFrame();
    ASSERT_TRUE(in.KeyHeld(engine::Key::Right));
    ASSERT_EQ(in.DirectionKeys(), (engine::Vec2{1, 1}));
    in.Queue(engine::InputEvent::Focus(false));
    in.BeginFrame();
    in.Queue(engine::InputEvent::Focus(true));
    in.BeginFrame();
    EXPECT_FALSE(in.KeyHeld(engine::Key::Right));
    EXPECT_FALSE(in.KeyHeld(engine::Key::Up));
    EXPECT_EQ(in.DirectionKeys(), (engine::Vec2{0, 0}));
}

}  // namespace
