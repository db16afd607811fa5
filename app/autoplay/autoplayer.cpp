#include "app/autoplay/autoplayer.h"

#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace snaptongue::app {
namespace {

// The buttons that close a popup: the bestiary card, the message popup, the achievement.
constexpr std::array<std::string_view, 2> kPopupButtons = {"OK", "Collect"};
constexpr std::string_view kNextButton = "Next";
// A person looks at the result a moment before going on.
constexpr float kSecondsBeforeNext = 1.5f;

}  // namespace

void Autoplayer::BeforeFrame(engine::Engine& engine) {
    const FieldView view = watcher_.Look(engine.scene());
    decided_ = view.decided;
    if (pressed_) {
        engine.input().Queue(engine::InputEvent::Up(*pressed_));
        pressed_.reset();
        return;
    }
    if (const std::optional<engine::Vec2> button = ButtonToPress(view)) {
        Press(engine, *button);
        return;
    }
    if (popupButton_) return;  // a popup still slides in
    if (view.decided || !view.playable || !view.tongue.atRest) return;
    if (const std::optional<engine::Vec2> touch = planner_.Plan(view, waited_)) {
        Press(engine, *touch);
        ++throws_;
        waited_ = 0;
        return;
    }
    waited_ += view.frameTime;
}

std::optional<engine::Vec2> Autoplayer::ButtonToPress(const FieldView& view) {
    // A popup's button is pressed once it has stopped moving (the panels slide in).
    std::optional<engine::Vec2> popup;
    for (std::string_view label : kPopupButtons) {
        if (const auto it = view.buttons.find(std::string(label)); it != view.buttons.end())
            popup = it->second;
    }
    const bool steady = popup && popupButton_ && *popup == *popupButton_;
    popupButton_ = popup;
    if (popup) return steady ? popup : std::nullopt;

    if (!view.decided) {
        decidedFor_ = 0;
        nextPressed_ = false;
        return std::nullopt;
    }
    decidedFor_ += view.frameTime;
    const auto next = view.buttons.find(std::string(kNextButton));
    if (nextPressed_ || decidedFor_ < kSecondsBeforeNext || next == view.buttons.end())
        return std::nullopt;
    nextPressed_ = true;
    return next->second;
}

void Autoplayer::Press(engine::Engine& engine, engine::Vec2 at) {
    engine.input().Queue(engine::InputEvent::Down(at));
    pressed_ = at;
}

}  // namespace snaptongue::app
