#pragma once
// Canvas: a screen-space overlay. UI elements (entities with a RectTransform) below a canvas
// entity are laid out in its area, the screen's safe area (engine/core/safe_area.h; all of it
// for an element marked overSafeEdges) in canvas units: screen pixels divided by the
// CanvasScaler's factor, if the canvas entity has one, which follows the whole screen. Canvases draw over the world in
// sortingOrder (then creation order); a disabled canvas shows nothing and takes no clicks.
// A modal canvas, while enabled, also holds the keys: the game reads none that frame (cover
// the screen with a click target to hold the pointer too).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas final : public Component {
  public:
    int sortingOrder = 0;
    bool modal = false;
    // Its buttons take the keyboard and pad focus; off for a play HUD, where the keys aim.
    bool navigable = true;

    // Canvas units to screen pixels.
    float ScaleFactor() const;
    // The canvas area in canvas units.
    Vec2 Size() const;
};

}  // namespace engine
