#pragma once
// The UI's share of frame phase 1: clicks on buttons and input fields, text entry into the
// focused field. Hit-testing is in screen pixels, bottom-left origin, topmost target first.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Input;
class Scene;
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

  private:
    Ref<Component> pressedOn_;
    Ref<UIInputField> focused_;
};

}  // namespace engine
