/*
 * Sets the canvas scaler's match once at start from the screen's shape, and does nothing without a
 * scaler.
 */
#include "game/ui/ipad_canvas_stretch.h"

#include "engine/core/engine.h"
#include "engine/uikit/canvas_scaler.h"

namespace snaptongue {

float iPadCanvasStretch::MatchFor(int width, int height) {
    // Whole-number quotient: 2340 x 1080 gives 2, 1920 x 1080 gives 1.
    const int q = height == 0 ? 0 : width / height;
    // 2159 x 1080 still has quotient 1 and matches the width; a height of 0 counts as quotient 0,
    // which avoids the division.
    return q > 1 ? 1.0f : 0.0f;
}

void iPadCanvasStretch::Start() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const engine::Vec2 screen = engine().ScreenSize();
    scaler->matchWidthOrHeight = MatchFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace snaptongue
