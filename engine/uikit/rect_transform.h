#pragma once
// RectTransform: the rectangle of a UI element, relative to its parent's rectangle (the
// nearest ancestor with a RectTransform, or the canvas area). The anchors are fractions of
// the parent rectangle; `size` is added to the span between them (so with anchorMin ==
// anchorMax it is the plain size); `anchoredPosition` moves the pivot from its anchor point.
// The entity's scale scales the rectangle about its pivot (and everything below it); its
// rotation turns the drawing only, not the hit area.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100, 100};
    // Directly below a canvas: laid out over the whole screen rather than its safe area (a
    // backdrop or a dimmer that must reach under a notch).
    bool overSafeEdges = false;

    // On the screen, pixels with the origin at the bottom-left.
    Rect ScreenRect() const;
    Vec2 ScreenPivot() const;
    // The rectangle in its own canvas units, relative to its pivot (size after the anchors).
    Rect LocalRect() const;
    // The canvas this element belongs to (the nearest one above it), or null.
    Canvas* OwningCanvas() const;
};

}  // namespace engine
