#pragma once
// Inside the UI layer: the frame an element's children are laid out in (a rectangle in its
// own canvas units around its pivot, and how those units land on the screen).

#include "engine/core/math.h"

namespace engine {

class Entity;

struct UiFrame {
    Vec2 pivotOnScreen;  // screen pixels of the local origin (the element's pivot)
    Vec2 unitsToPixels{1, 1};
    Rect localRect;      // relative to the pivot, local canvas units
    float rotation = 0;  // degrees, summed down the chain (drawing only)

    Rect ScreenRect() const;
};

// The frame of `entity`: its RectTransform's, a canvas's whole screen, or its parent's.
UiFrame FrameOf(const Entity& entity);

}  // namespace engine
