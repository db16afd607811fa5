/*
 * Decides which buttons the key and pad focus can reach and where a step leads. FocusCandidates
 * collects buttons in drawing order, then drops those that a click at their centre would not
 * reach; DefaultFocus and NextFocus choose from that list. Both return pointers into the vector
 * they are given, so it must stay alive and unchanged while the result is used.
 */
#include "engine/uikit/ui_focus.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_frame.h"
#include "engine/uikit/ui_system.h"
#include "engine/uikit/ui_tree.h"

namespace engine {

namespace {
Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

std::vector<FocusCandidate> FocusCandidates(Scene& scene) {
    std::vector<FocusCandidate> buttons;
    ForEachUiEntity(scene, [&](Entity& e, Canvas& root) {
        auto* b = e.GetComponent<UIButton>();
        if (!b || !b->enabled || !b->interactable || !b->navigable || !root.navigable) return;
        if (!e.GetComponent<RectTransform>()) return;
        buttons.push_back({b, FrameOf(e).ScreenRect(), &root});
    });
    if (buttons.empty()) return buttons;
    // Gathered once for all the buttons, as it walks the whole UI.
    const std::vector<UiTarget> targets = UiSystem::ClickTargets(scene);
    const Vec2 screen = scene.engine().ScreenSize();
    std::erase_if(buttons, [&](const FocusCandidate& c) {
        const Vec2 centre = Centre(c.screenRect);
        // A panel parked off screen, waiting to slide in, is out of reach.
        if (!Rect{0, 0, screen.x, screen.y}.Contains(centre)) return true;
        // HandlerOf climbs from the graphic that was hit, so a button's own child label does not
        // hide it.
        return UiSystem::HandlerOf(UiSystem::TopmostTargetAt(targets, centre)) != c.button;
    });
    return buttons;
}

const FocusCandidate* DefaultFocus(const std::vector<FocusCandidate>& candidates) {
    if (candidates.empty()) return nullptr;
    const Canvas* top = candidates.back().canvas;
    for (const FocusCandidate& c : candidates)
        if (c.canvas == top) return &c;
    return nullptr;
}

const FocusCandidate* NextFocus(const std::vector<FocusCandidate>& candidates, const Rect& from,
                                Vec2 direction) {
    const Vec2 origin = Centre(from);
    const FocusCandidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const FocusCandidate& c : candidates) {
        const Vec2 d = Centre(c.screenRect) - origin;
        const float ahead = d.x * direction.x + d.y * direction.y;
        // Leaves out the button at `from` itself, whose distance is 0, and those behind.
        if (ahead <= 1) continue;
        // With a unit direction the cross product is the sideways distance. Stepping right, a
        // button 100 ahead scores 100 and beats one 40 ahead and 50 aside, which scores 140.
        const float aside = std::abs(d.x * direction.y - d.y * direction.x);
        // Off to the side counts double: the next button in the row beats a nearer one above.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    return best;
}

}  // namespace engine
