/*
 * Answers for an element's geometry by computing its frame anew on each call, so a changed anchor
 * or parent shows at once.
 */
#include "engine/uikit/rect_transform.h"

#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_frame.h"

namespace engine {

Rect RectTransform::LocalRect() const {
    return FrameOf(entity()).localRect;
}

Rect RectTransform::ScreenRect() const {
    return FrameOf(entity()).ScreenRect();
}

Vec2 RectTransform::ScreenPivot() const {
    return FrameOf(entity()).pivotOnScreen;
}

Canvas* RectTransform::OwningCanvas() const {
    // Starts at the element's own entity, so a Canvas there counts.
    for (const Entity* e = &entity(); e; e = e->transform().Parent())
        if (auto* c = e->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
