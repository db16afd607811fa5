/*
 * Turns a screen size and a reference into one factor, 1 if a dimension is not positive.
 */
#include "engine/uikit/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const double t = std::clamp(match, 0.0f, 1.0f);
    const double logWidth = std::log(static_cast<double>(screen.x) / reference.x);
    const double logHeight = std::log(static_cast<double>(screen.y) / reference.y);
    // At twice the reference width and half its height, match 0.5 gives exp(0) = 1; a plain
    // average would give 1.25.
    return static_cast<float>(std::exp(logWidth + (logHeight - logWidth) * t));
}

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    return ScaleFactor(screen, referenceResolution, matchWidthOrHeight);
}

}  // namespace engine
