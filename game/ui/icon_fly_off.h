#pragma once
// The fly-off of a reward panel's icon after its button: over one second the clock runs from
// 1 down to 0, the caption beside the icon empties, and the icon shrinks to nothing on its way
// off the panel, straight down (a life) or to the left (a power-up).

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"

namespace engine {
class UIText;
}  // namespace engine

namespace snaptongue {

enum class FlyOffPath { Down, Left };

// How far the icon goes on a screen: a third of its height down, or half its width to the
// left, in whole pixels.
float FlyOffDistance(FlyOffPath path, engine::Vec2 screen);

// One frame: `animationTimer` loses `dt`; the icon is placed and scaled for what is left.
// `original` is the icon's authored anchored position. Either element may be null.
void StepFlyOff(float& animationTimer, float dt, FlyOffPath path, float distance,
                engine::Vec2 original, engine::UIImage* icon, engine::UIText* plus1);

// The icon's authored anchored position, taken once so each showing starts from it again
// (the origin without an icon or a rect).
inline engine::Vec2 IconAnchor(engine::UIImage* icon) {
    if (!icon) return {};
    auto* rect = icon->entity().GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition : engine::Vec2{};
}

// Puts the icon back at `original`, full size, ready to fly off again.
inline void ResetFlyOffIcon(engine::UIImage* icon, engine::Vec2 original) {
    if (!icon) return;
    if (auto* rect = icon->entity().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = original;
    icon->entity().transform().SetLocalScale({1, 1, 1});
}

}  // namespace snaptongue
