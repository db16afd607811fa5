#include "app/replay/replay_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snaptongue::app {
namespace {

using engine::InputEvent;

// The input as the game reads it in one frame.
struct Seen {
    bool pressed, held, released;
    engine::Vec2 position;
    bool back, enter, pause;
    std::string text;
    bool operator==(const Seen&) const = default;
};

Seen Read(const engine::Input& input) {
    return {input.PointerPressed(),
            input.PointerHeld(),
            input.PointerReleased(),
            input.PointerPosition(),
            input.KeyPressed(engine::Key::Back),
            input.KeyPressed(engine::Key::Enter),
            input.KeyPressed(engine::Key::Pause),
            input.TextEntered()};
}

// Raw device events per frame, including the awkward ones: several moves in a frame, a click
// inside one frame (the input spreads it over two), a release and a new press in one frame,
// keys and typing.
std::vector<std::vector<InputEvent>> Device() {
    return {
        {InputEvent::Move({10, 10}), InputEvent::Move({12, 14})},
        {},
        {InputEvent::Down({100, 200}), InputEvent::Up({101, 201})},
        {},
        {InputEvent::Down({300, 300})},
        {InputEvent::Move({310, 305}), InputEvent::Move({320, 310})},
        {InputEvent::Up({320, 310}), InputEvent::Down({50, 60})},
        {InputEvent::KeyDown(engine::Key::Back), InputEvent::Typed("ab"), InputEvent::Typed("c")},
        {InputEvent::Up({55, 65}), InputEvent::KeyDown(engine::Key::Enter)},
        {InputEvent::KeyDown(engine::Key::Pause)},
        {},
    };
}

TEST(ReplayInput, PlayingTheRecordGivesEveryFrameTheSameInput) {
    engine::Input live;
    live.SetTextInputWanted(true);  // a text field has the focus: Enter ends its edit
    InputRecorder recorder;
    std::vector<Seen> seen;
    const auto device = Device();
    for (size_t frame = 1; frame <= device.size() + 2; ++frame) {
        if (frame <= device.size())
            for (const InputEvent& e : device[frame - 1]) live.Queue(e);
        live.BeginFrame();
        seen.push_back(Read(live));
        recorder.AfterFrame(static_cast<int64_t>(frame), live);
    }
    // The click inside one frame shows as a press, then a release on the next frame.
    EXPECT_TRUE(seen[2].pressed && !seen[2].released);
    EXPECT_TRUE(seen[3].released);

    engine::Input replayed;
    std::span<const ReplayEvent> pending = recorder.Events();
    for (size_t frame = 1; frame <= seen.size(); ++frame) {
        pending = QueueEventsOfFrame(static_cast<int64_t>(frame), pending, replayed);
        replayed.BeginFrame();
        EXPECT_EQ(Read(replayed), seen[frame - 1]) << "frame " << frame;
    }
    EXPECT_TRUE(pending.empty());
}

TEST(ReplayInput, EnterOutsideATextFieldIsLeftToTheClickItMakes) {
    engine::Input live;
    InputRecorder recorder;
    live.Queue(InputEvent::KeyDown(engine::Key::Enter));
    live.BeginFrame();
    recorder.AfterFrame(1, live);
    EXPECT_TRUE(recorder.Events().empty());
}

TEST(ReplayInput, OnlyChangesAreWrittenDown) {
    engine::Input live;
    InputRecorder recorder;
    live.Queue(InputEvent::Move({5, 5}));
    for (int frame = 1; frame <= 50; ++frame) {
        live.BeginFrame();
        recorder.AfterFrame(frame, live);
    }
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].frame, 1);
    EXPECT_EQ(recorder.Events()[0].kind, ReplayEvent::Kind::Move);
}

}  // namespace
}  // namespace snaptongue::app
