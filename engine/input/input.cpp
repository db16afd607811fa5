#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::KeyPressed(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::BeginFrame() {
    pressed_ = false;
    released_ = false;
    keys_.clear();
    text_.clear();
    for (InputEvent& e : queue_) {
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
    queue_.clear();
}

}  // namespace engine
