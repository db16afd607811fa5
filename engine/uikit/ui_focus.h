#pragma once
// Inside the UI layer: the keyboard and pad focus. It moves between the buttons a click could
// reach: enabled, interactable and navigable buttons on navigable canvases whose centre is on
// the screen and that are the topmost click target there (a dialog's dimmer hides what lies
// under it).

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Scene;
class UIButton;

struct FocusCandidate {
    UIButton* button = nullptr;
    Rect screenRect;
    Canvas* canvas = nullptr;  // its root canvas
};

// In drawing order: the last is drawn on top.
std::vector<FocusCandidate> FocusCandidates(Scene& scene);

// Where focus goes first: the first button of the topmost canvas that has any.
const FocusCandidate* DefaultFocus(const std::vector<FocusCandidate>& candidates);

// The candidate nearest to `from` in `direction` (a unit step along one axis), preferring those
// straight ahead; null when there is none that way.
const FocusCandidate* NextFocus(const std::vector<FocusCandidate>& candidates, const Rect& from,
                                Vec2 direction);

}  // namespace engine
