#pragma once
// The UI's share of frame phase 1: clicks on buttons and input fields, text entry into the
// focused field, and the keyboard and pad focus (engine/uikit/ui_focus.h): the direction keys
// move it, Enter or Action clicks the focused button the way the pointer does, with a press
// and release at its centre. Hit-testing is in screen pixels, bottom-left origin, topmost
// target first.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Input;
class Scene;
class UIButton;
class UIInputField;

// A UI element that can take a click, in drawing order (last is topmost).
struct UiTarget {
    Component* element = nullptr;
    Rect screenRect;
};

class UiSystem {
  public:
    void ProcessInput(Scene& scene, Input& input);

    // Every click target of the scene in drawing order (for tests and for ProcessInput).
    static std::vector<UiTarget> ClickTargets(Scene& scene);
    // The topmost click target under a screen point, or null.
    static Component* TopmostTargetAt(Scene& scene, Vec2 screenPoint);
    // The same among targets already gathered.
    static Component* TopmostTargetAt(const std::vector<UiTarget>& targets, Vec2 screenPoint);
    // What a click on `target` operates: the nearest button or field at or above it, or null.
    static Component* HandlerOf(Component* target);

    // The button with the keyboard focus, while the focus shows (the keys are in use); null
    // once the pointer moves.
    UIButton* FocusedButton() const;

  private:
    void MoveFocus(Scene& scene, Input& input, bool typing);
    void Click(const Rect& screenRect, Input& input);

    Ref<Component> pressedOn_;
    Ref<UIInputField> focused_;
    Ref<UIButton> focusButton_;
    bool focusVisible_ = false;
    int ownClickFrames_ = 0;  // the pointer events of the focus's own click are no mouse
};

}  // namespace engine
