#include "app/replay/replay_input.h"

namespace snaptongue::app {
namespace {

engine::InputEvent ToInput(const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::Down:
            return engine::InputEvent::Down(e.position);
        case ReplayEvent::Kind::Up:
            return engine::InputEvent::Up(e.position);
        case ReplayEvent::Kind::Key:
            return engine::InputEvent::KeyDown(e.key);
        case ReplayEvent::Kind::Text:
            return engine::InputEvent::Typed(e.text);
        case ReplayEvent::Kind::Move:
            break;
    }
    return engine::InputEvent::Move(e.position);
}

}  // namespace

void InputRecorder::AfterFrame(int64_t frame, const engine::Input& input) {
    auto add = [&](ReplayEvent::Kind kind) {
        ReplayEvent e;
        e.frame = frame;
        e.kind = kind;
        e.position = input.PointerPosition();
        events_.push_back(e);
    };
    // Only the frame's last position counts, and a release that comes with a press in one
    // frame came first (the input spreads a press and its release over two frames).
    if (input.AnyPointerReleased()) add(ReplayEvent::Kind::Up);
    if (input.AnyPointerPressed()) add(ReplayEvent::Kind::Down);
    if (!input.AnyPointerReleased() && !input.AnyPointerPressed() &&
        !(input.PointerPosition() == position_))
        add(ReplayEvent::Kind::Move);
    position_ = input.PointerPosition();
    for (const RecordedKey& recorded : kRecordedKeys) {
        const engine::Key key = recorded.key;
        if (!input.KeyPressed(key)) continue;
        // Enter outside a text field presses the focused button: its click is recorded.
        if (key == engine::Key::Enter && !input.TextInputWanted()) continue;
        ReplayEvent e;
        e.frame = frame;
        e.kind = ReplayEvent::Kind::Key;
        e.key = key;
        events_.push_back(e);
    }
    if (!input.TextEntered().empty()) {
        ReplayEvent e;
        e.frame = frame;
        e.kind = ReplayEvent::Kind::Text;
        e.text = input.TextEntered();
        events_.push_back(e);
    }
}

std::span<const ReplayEvent> QueueEventsOfFrame(int64_t frame, std::span<const ReplayEvent> events,
                                                engine::Input& input) {
    size_t used = 0;
    while (used < events.size() && events[used].frame <= frame)
        input.Queue(ToInput(events[used++]));
    return events.subspan(used);
}

}  // namespace snaptongue::app
