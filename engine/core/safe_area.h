#pragma once
// The edges of the screen that a notch, rounded corners or a system bar may hide, in screen
// pixels. The UI keeps itself inside what is left (see uikit/canvas.h). SDL2 reports none on
// the desktop, so they stay 0 there; the web page passes the browser's env(safe-area-inset-*)
// in (backends/web/web_page.h); tests set them to stand in for a phone.

#include "engine/core/math.h"

namespace engine {

struct SafeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const SafeInsets&) const = default;

    // What is left of a screen of `size` (origin bottom-left), never less than nothing.
    constexpr Rect Inside(Vec2 size) const {
        const float w = size.x - left - right, h = size.y - top - bottom;
        return {left, bottom, w > 0 ? w : 0, h > 0 ? h : 0};
    }
};

}  // namespace engine
