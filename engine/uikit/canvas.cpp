/*
 * Gives a canvas its scale factor, 1 without a CanvasScaler, and its size as screen pixels divided
 * by it.
 */
#include "engine/uikit/canvas.h"

#include "engine/core/engine.h"
#include "engine/uikit/canvas_scaler.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(engine().ScreenSize()) : 1.0f;
}

Vec2 Canvas::Size() const {
    return engine().ScreenSize() / ScaleFactor();
}

}  // namespace engine
