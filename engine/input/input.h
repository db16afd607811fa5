#pragma once
// The primary pointer (mouse, or the first finger down), the keys and game-controller buttons
// the game reads, the left stick, and the window's focus, as seen by this frame. Positions are
// screen pixels with the origin at the bottom-left; the backends convert SDL's top-left
// coordinates before queueing events. Events queued between frames are applied in phase 1, in
// order; a press and its release queued for the same frame are spread over two frames
// (pressed, then released), so no click is lost.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The backends map devices onto these: Escape, Android's back and the pad's B are Back; P and
// the pad's Start are Pause; Space and the pad's A are Action; the arrow keys and the pad's
// d-pad (and the left stick pushed past its threshold) are the four directions; F11 and
// Alt+Enter are ToggleFullscreen.
enum class Key {
    Back,
    Backspace,
    Enter,
    Pause,
    Action,
    Left,
    Right,
    Up,
    Down,
    ToggleFullscreen,
};

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        Stick,      // position: the left stick, each axis -1..1, y up
        Focus,      // flag: the window has the keyboard focus
        Minimised,  // flag: the window is minimised (hidden)
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;        // pointer events, Stick
    Key key = Key::Back;  // KeyDown, KeyUp
    std::string text;     // Text: UTF-8 typed characters
    bool flag = false;    // Focus, Minimised

    static InputEvent Down(Vec2 p) { return {Kind::PointerDown, p, Key::Back, {}, false}; }
    static InputEvent Move(Vec2 p) { return {Kind::PointerMove, p, Key::Back, {}, false}; }
    static InputEvent Up(Vec2 p) { return {Kind::PointerUp, p, Key::Back, {}, false}; }
    static InputEvent KeyDown(Key k) { return {Kind::KeyDown, {}, k, {}, false}; }
    static InputEvent KeyUp(Key k) { return {Kind::KeyUp, {}, k, {}, false}; }
    static InputEvent Typed(std::string t) {
        return {Kind::Text, {}, Key::Back, std::move(t), false};
    }
    static InputEvent Stick(Vec2 axes) { return {Kind::Stick, axes, Key::Back, {}, false}; }
    static InputEvent Focus(bool focused) { return {Kind::Focus, {}, Key::Back, {}, focused}; }
    static InputEvent Minimised(bool minimised) {
        return {Kind::Minimised, {}, Key::Back, {}, minimised};
    }
};

class Input {
  public:
    // The pointer as the world sees it. A press that lands on a UI element taking clicks (a
    // button, a popup's dimmer) belongs to the UI: from its press to its release these read
    // false, so pressing "OK" never also throws the tongue.
    bool PointerPressed() const { return pressed_ && !onUi_; }    // went down this frame
    bool PointerHeld() const { return held_ && !onUi_; }          // down now
    bool PointerReleased() const { return released_ && !onUi_; }  // went up this frame
    Vec2 PointerPosition() const { return position_; }
    bool PointerOnUi() const { return onUi_; }
    // Every press and release, the UI's too (for the UI itself and for recording input).
    bool AnyPointerPressed() const { return pressed_; }
    bool AnyPointerReleased() const { return released_; }
    // A pointer event of any kind arrived this frame (the pointer is being used).
    bool PointerActive() const { return pointerActive_; }
    // The UI takes the press of this frame, up to its release.
    void ClaimPressForUi() { onUi_ = true; }

    bool BackPressed() const { return KeyPressed(Key::Back); }  // Escape, Android's back, B
    // Went down this frame (a held key's repeats count again). False for every key while a
    // modal canvas holds them (ClaimKeysForUi), as are KeyHeld and the stick.
    bool KeyPressed(Key key) const;
    // Down now.
    bool KeyHeld(Key key) const;
    // The held direction keys as a vector (x right, y up), each axis -1, 0 or 1.
    Vec2 DirectionKeys() const;
    // The left stick, each axis -1..1 with y up; zero inside its dead zone.
    Vec2 Stick() const { return keysOnUi_ ? Vec2{} : stick_; }
    // A modal canvas shows: this frame's keys are not the game's.
    void ClaimKeysForUi() { keysOnUi_ = true; }
    const std::string& TextEntered() const { return text_; }

    // The window has the keyboard focus; it is minimised. Headless, focused and shown unless a
    // test queues otherwise.
    bool WindowFocused() const { return focused_; }
    bool WindowMinimised() const { return minimised_; }

    // Text entry is wanted (an input field has focus); the windowed backend follows it.
    bool TextInputWanted() const { return textInputWanted_; }
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    // The direction and action keys move the UI's keyboard focus this frame (a menu or a
    // dialog with buttons is up), so play must not read them as aiming.
    bool KeysNavigateUi() const { return keysNavigateUi_; }
    void SetKeysNavigateUi(bool navigate) { keysNavigateUi_ = navigate; }

    // For backends and test harnesses: queue an event for the next frame.
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
    // Phase 1: forget last frame's edges, apply the queued events.
    void BeginFrame();

  private:
    void Apply(InputEvent& e);

    std::vector<InputEvent> queue_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool onUi_ = false;
    bool pointerActive_ = false;
    Vec2 position_;
    std::vector<Key> keys_;
    bool keysOnUi_ = false;
    std::vector<Key> held_keys_;
    Vec2 stick_;
    std::string text_;
    bool focused_ = true;
    bool minimised_ = false;
    bool textInputWanted_ = false;
    bool keysNavigateUi_ = false;
};

}  // namespace engine
