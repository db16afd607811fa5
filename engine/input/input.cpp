#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::KeyPressed(Key key) const {
    return !keysOnUi_ && std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::BeginFrame() {
    // A press claimed by the UI stays the UI's up to the frame of its release.
    if (!held_) onUi_ = false;
    pressed_ = false;
    released_ = false;
    keys_.clear();
    keysOnUi_ = false;
    text_.clear();
    // A release that follows a press of this same frame waits for the next frame, with every
    // pointer event after it: a quick click then reads as pressed, then released, as game code
    // that checks "pressed or held" before "released" expects.
    std::vector<InputEvent> later;
    for (InputEvent& e : queue_) {
        const bool pointer = e.kind == InputEvent::Kind::PointerDown ||
                             e.kind == InputEvent::Kind::PointerMove ||
                             e.kind == InputEvent::Kind::PointerUp;
        if (pointer && (!later.empty() || (e.kind == InputEvent::Kind::PointerUp && pressed_))) {
            later.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                position_ = e.position;
                if (!held_) pressed_ = true;
                held_ = true;
                break;
            case InputEvent::Kind::PointerMove:
                position_ = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                position_ = e.position;
                if (held_) released_ = true;
                held_ = false;
                break;
            case InputEvent::Kind::KeyDown:
                keys_.push_back(e.key);
                break;
            case InputEvent::Kind::Text:
                text_ += e.text;
                break;
        }
    }
    queue_ = std::move(later);
}

}  // namespace engine
