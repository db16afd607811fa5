#include "engine/input/input.h"

#include <algorithm>

namespace engine {

namespace {
bool IsPointer(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::PointerDown || kind == InputEvent::Kind::PointerMove ||
           kind == InputEvent::Kind::PointerUp;
}
}  // namespace

bool Input::KeyPressed(Key key) const {
    return !keysOnUi_ && std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::KeyHeld(Key key) const {
    return !keysOnUi_ && std::find(held_keys_.begin(), held_keys_.end(), key) != held_keys_.end();
}

Vec2 Input::DirectionKeys() const {
    auto axis = [&](Key minus, Key plus) {
        return (KeyHeld(plus) ? 1.0f : 0.0f) - (KeyHeld(minus) ? 1.0f : 0.0f);
    };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

void Input::BeginFrame() {
    // A press claimed by the UI stays the UI's up to the frame of its release.
    if (!held_) onUi_ = false;
    pressed_ = false;
    released_ = false;
    pointerActive_ = false;
    keys_.clear();
    keysOnUi_ = false;
    text_.clear();
    // A release that follows a press of this same frame waits for the next frame, with every
    // pointer event after it: a quick click then reads as pressed, then released, as game code
    // that checks "pressed or held" before "released" expects.
    std::vector<InputEvent> later;
    for (InputEvent& e : queue_) {
        const bool pointer = IsPointer(e.kind);
        if (pointer && (!later.empty() || (e.kind == InputEvent::Kind::PointerUp && pressed_))) {
            later.push_back(std::move(e));
            continue;
        }
        Apply(e);
    }
    queue_ = std::move(later);
}

void Input::Apply(InputEvent& e) {
    if (IsPointer(e.kind)) {
        position_ = e.position;
        pointerActive_ = true;
    }
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (!held_) pressed_ = true;
            held_ = true;
            break;
        case InputEvent::Kind::PointerMove:
            break;
        case InputEvent::Kind::PointerUp:
            if (held_) released_ = true;
            held_ = false;
            break;
        case InputEvent::Kind::KeyDown:
            keys_.push_back(e.key);
            if (std::find(held_keys_.begin(), held_keys_.end(), e.key) == held_keys_.end())
                held_keys_.push_back(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            std::erase(held_keys_, e.key);
            break;
        case InputEvent::Kind::Text:
            text_ += e.text;
            break;
        case InputEvent::Kind::Stick:
            stick_ = e.position;
            break;
        case InputEvent::Kind::Focus:
            focused_ = e.flag;
            // Keys let go while another window had them never report their release.
            if (!focused_) held_keys_.clear();
            break;
        case InputEvent::Kind::Minimised:
            minimised_ = e.flag;
            break;
    }
}

}  // namespace engine
