/*
 * Fits the frame to the focused button's screen rectangle anew on each Update, and hides it when
 * there is no focused button or the button has no RectTransform.
 */
#include "game/ui/focus_frame.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_system.h"

namespace snaptongue {

void FocusFrame::Update() {
    if (!frame) return;
    const engine::UIButton* focused = engine().ui().FocusedButton();
    const auto* rect = focused ? focused->GetComponent<engine::RectTransform>() : nullptr;
    frame->entity().SetActive(rect != nullptr);
    if (!rect) return;
    const engine::Rect r = rect->ScreenRect();
    frame->anchoredPosition = {r.x - margin, r.y - margin};
    // Twice the margin, as the origin has already moved out by one: a button at x 50, 100 wide,
    // with margin 8 gets a frame at x 42, 116 wide.
    frame->size = {r.width + 2 * margin, r.height + 2 * margin};
}

}  // namespace snaptongue
