/*
 * Turns stick or key tilt into an aim point in screen pixels and a throw into queued pointer
 * events. Each frame it first lets a moved pointer take over, then moves and clamps the point,
 * queues a throw if asked, and redraws the marker and arrow from the result.
 */
#include "game/frog/key_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "game/frog/tongue.h"
#include "game/frog/tongue_aim.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

namespace {
// Inside the area by a pixel, so rounding never puts the point on the wrong side of an edge.
constexpr float kInset = 1;
}  // namespace

void KeyAim::Update() {
    engine::Input& in = input();
    if (!tongue || !accessSaveData || in.KeysNavigateUi()) return;
    const bool throwMethod = accessSaveData->GetClickMethod();
    // The queued events put the pointer at thrownAt; without that exception a throw would hide its
    // own marker.
    if (active && in.PointerActive() && !(in.PointerPosition() == thrownAt)) active = false;

    engine::Vec2 tilt = in.Stick();
    if (tilt == engine::Vec2{}) tilt = in.DirectionKeys();
    const bool fire = in.KeyPressed(engine::Key::Action);
    if (tilt == engine::Vec2{} && !fire) {
        Show(throwMethod);
        return;
    }
    const Area area = ValidArea(throwMethod);
    if (!active) {
        // From straight above the frog: the middle of the box, or halfway up the field.
        const engine::Vec2 base = tongue->BasePoint();
        point = {base.x, (area.min.y + area.max.y) / 2};
        active = true;
    }
    // Screen height scales both axes, so the point moves equally fast in each: at 1080 pixels and
    // 60 frames a second, 0.7 * 1080 / 60 = 12.6 pixels a frame.
    const float step = speed * engine().ScreenSize().y * DeltaTime();
    // std::clamp needs min no greater than max, so the area must be at least two insets wide and
    // high.
    point = {std::clamp(point.x + tilt.x * step, area.min.x, area.max.x),
             std::clamp(point.y + tilt.y * step, area.min.y, area.max.y)};
    if (fire) {
        in.Queue(engine::InputEvent::Down(point));
        in.Queue(engine::InputEvent::Up(point));
        thrownAt = point;
    }
    Show(throwMethod);
}

KeyAim::Area KeyAim::ValidArea(bool throwMethod) const {
    const AimLimits limits = tongue->Limits();
    if (!throwMethod) {
        const engine::Vec2 screen = engine().ScreenSize();
        return {{kInset, limits.height.y + kInset}, {screen.x - kInset, screen.y - kInset}};
    }
    return {{limits.left.x + kInset, limits.left.y + kInset},
            {limits.right.x - kInset, limits.height.y - kInset}};
}

void KeyAim::Show(bool throwMethod) {
    if (marker) {
        marker->enabled = active;
        auto* rect = marker->GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
        // The point is in screen pixels, the anchor in canvas units: 960 at scale 1.5 becomes 640.
        if (rect && canvas) rect->anchoredPosition = point / canvas->ScaleFactor();
    }
    if (active && throwMethod && angleArrow)
        angleArrow->transform().SetRotation(AimAngle(tongue->BasePoint(), point));
}

}  // namespace snaptongue
