#pragma once
// The primary pointer (mouse, or the first finger down) and the few keys the game reads, as
// seen by this frame. Positions are screen pixels with the origin at the bottom-left; the
// backends convert SDL's top-left coordinates before queueing events. Events queued between
// frames are applied in phase 1, in order; a press and its release queued for the same frame are
// spread over two frames (pressed, then released), so no click is lost.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Back, Backspace, Enter };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, Text };
    Kind kind = Kind::PointerMove;
    Vec2 position;        // pointer events
    Key key = Key::Back;  // KeyDown
    std::string text;     // Text: UTF-8 typed characters

    static InputEvent Down(Vec2 p) { return {Kind::PointerDown, p, Key::Back, {}}; }
    static InputEvent Move(Vec2 p) { return {Kind::PointerMove, p, Key::Back, {}}; }
    static InputEvent Up(Vec2 p) { return {Kind::PointerUp, p, Key::Back, {}}; }
    static InputEvent KeyDown(Key k) { return {Kind::KeyDown, {}, k, {}}; }
    static InputEvent Typed(std::string t) { return {Kind::Text, {}, Key::Back, std::move(t)}; }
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
    // The UI takes the press of this frame, up to its release.
    void ClaimPressForUi() { onUi_ = true; }

    bool BackPressed() const { return KeyPressed(Key::Back); }  // Escape, or Android's back
    // False for every key while a modal canvas holds them (ClaimKeysForUi).
    bool KeyPressed(Key key) const;
    // A modal canvas shows: this frame's keys are not the game's.
    void ClaimKeysForUi() { keysOnUi_ = true; }
    const std::string& TextEntered() const { return text_; }

    // Text entry is wanted (an input field has focus); the windowed backend follows it.
    bool TextInputWanted() const { return textInputWanted_; }
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }

    // For backends and test harnesses: queue an event for the next frame.
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
    // Phase 1: forget last frame's edges, apply the queued events.
    void BeginFrame();

  private:
    std::vector<InputEvent> queue_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool onUi_ = false;
    Vec2 position_;
    std::vector<Key> keys_;
    bool keysOnUi_ = false;
    std::string text_;
    bool textInputWanted_ = false;
};

}  // namespace engine
