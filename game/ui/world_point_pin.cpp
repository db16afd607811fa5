#include "game/ui/world_point_pin.h"

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"

namespace snaptongue {

void WorldPointPin::Pin() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !cam) return;
    const engine::Canvas* canvas = rect->OwningCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const engine::Vec2 at = follow ? follow->transform().Position().xy() + worldPoint : worldPoint;
    const engine::Vec2 screen = cam->WorldToScreenPoint({at.x, at.y, 0}).xy();
    // Anchored at the canvas's bottom-left corner, the position is the screen point in canvas
    // units.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = screen / scale;
}

}  // namespace snaptongue
