/*
 * Finds where a UI entity's rectangle lands on the screen. FrameOf and ParentFrame call each other
 * up the hierarchy until they meet a canvas or run out of parents, then each level applies its
 * anchors, pivot and scale on the way back. A frame's rectangle is in its own units, measured from
 * pivotOnScreen, and unitsToPixels turns it into pixels.
 */
#include "engine/uikit/ui_frame.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"

namespace engine {

Rect UiFrame::ScreenRect() const {
    const Vec2 a = pivotOnScreen + Scale(localRect.Min(), unitsToPixels);
    const Vec2 b = pivotOnScreen + Scale(localRect.Min() + localRect.Size(), unitsToPixels);
    // A negative scale swaps the corners, so they are sorted to keep the width and height
    // positive. Rotation is left out.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {
UiFrame ScreenFrame(const Entity& entity, float scale) {
    const Vec2 screen = entity.engine().ScreenSize();
    UiFrame f;
    f.unitsToPixels = {scale, scale};
    f.localRect = {0, 0, screen.x / scale, screen.y / scale};
    return f;
}

// The part of a canvas that its elements are laid out in: what nothing of the device hides.
UiFrame SafeFrame(const Entity& entity, float scale) {
    const Rect safe = entity.engine().SafeArea();
    UiFrame f;
    f.unitsToPixels = {scale, scale};
    // The rectangle keeps the safe area's offset, so anchor 0 means that area's corner and not the
    // screen's.
    f.localRect = {safe.x / scale, safe.y / scale, safe.width / scale, safe.height / scale};
    return f;
}

UiFrame ParentFrame(const Entity& entity, const RectTransform* rt) {
    const Entity* parent = entity.transform().Parent();
    if (!parent) return ScreenFrame(entity, 1);
    if (const auto* canvas = parent->GetComponent<Canvas>(); canvas && !(rt && rt->overSafeEdges))
        return SafeFrame(*parent, canvas->ScaleFactor());
    // An overSafeEdges element directly below a canvas also comes here, and FrameOf gives it the
    // canvas's whole screen.
    return FrameOf(*parent);
}
}  // namespace

UiFrame FrameOf(const Entity& entity) {
    // A canvas's rectangle is the whole screen, whatever RectTransform it carries.
    if (const auto* canvas = entity.GetComponent<Canvas>())
        return ScreenFrame(entity, canvas->ScaleFactor());
    const auto* rt = entity.GetComponent<RectTransform>();
    const UiFrame parent = ParentFrame(entity, rt);
    // An entity without a RectTransform passes its parent's frame on, its own scale and rotation
    // ignored.
    if (!rt) return parent;
    const Vec2 parentSize = parent.localRect.Size();
    // In a parent 960 wide, anchors 0 and 1 with size -40 give a width of 920.
    const Vec2 size = Scale(parentSize, rt->anchorMax - rt->anchorMin) + rt->size;
    const Vec2 anchor =
        parent.localRect.Min() + Scale(parentSize, Lerp(rt->anchorMin, rt->anchorMax, rt->pivot));
    const Vec3 scale = entity.transform().LocalScale();
    UiFrame f;
    // The offset uses the parent's units, so the entity's own scale does not shift its pivot. That
    // scale enters only below, for its rectangle and its children.
    f.pivotOnScreen =
        parent.pivotOnScreen + Scale(anchor + rt->anchoredPosition, parent.unitsToPixels);
    f.unitsToPixels = Scale(parent.unitsToPixels, {scale.x, scale.y});
    f.localRect = {-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y};
    f.rotation = parent.rotation + entity.transform().LocalRotation();
    return f;
}

}  // namespace engine
