/*
 * Places and scales a reward icon from the time left on its clock. Nothing is kept here between
 * frames: the caller holds the timer, the distance and the original position.
 */
#include "game/ui/icon_fly_off.h"

#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"

namespace snaptongue {

float FlyOffDistance(FlyOffPath path, engine::Vec2 screen) {
    // Integer division drops the fraction: a screen 1000 high gives 333.
    const int pixels =
        path == FlyOffPath::Down ? static_cast<int>(screen.y) / 3 : static_cast<int>(screen.x) / 2;
    return static_cast<float>(pixels);
}

void StepFlyOff(float& animationTimer, float dt, FlyOffPath path, float distance,
                engine::Vec2 original, engine::UIImage* icon, engine::UIText* plus1) {
    // The clock is not held at 0 here, so ending the flight is up to the caller.
    animationTimer -= dt;
    const float t = animationTimer;
    if (plus1) plus1->text.clear();
    if (!icon) return;
    if (auto* rect = icon->entity().GetComponent<engine::RectTransform>()) {
        // With t 0.25, distance 360 and original.x 40, the way down gives (10, -270): the sideways
        // offset fades out as the icon travels.
        rect->anchoredPosition = path == FlyOffPath::Down
                                     ? engine::Vec2{original.x * t, -distance * (1 - t)}
                                     : engine::Vec2{-distance * (1 - t), original.y * t};
    }
    icon->entity().transform().SetLocalScale({t, t, 1});
}

}  // namespace snaptongue
