/*
 * Routes pointer presses, typed text and navigation keys to the UI. ClickTargets lists what can
 * catch a click in drawing order, TopmostTargetAt searches that list from its end, and HandlerOf
 * climbs from the graphic hit to the button or field that answers. ProcessInput remembers a
 * press's handler until the release, then feeds the field being edited and lets MoveFocus steer
 * the button focus. Activating a button by key queues a pointer press and release at its centre,
 * so it takes the same path as a click.
 */
#include "engine/uikit/ui_system.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_focus.h"
#include "engine/uikit/ui_frame.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_input_field.h"
#include "engine/uikit/ui_text.h"
#include "engine/uikit/ui_tree.h"

namespace engine {

namespace {
// The component of `e` that catches clicks, if any: a button or field first, else a graphic.
Component* ClickTargetOf(const Entity& e) {
    if (auto* b = e.GetComponent<UIButton>(); b && b->enabled) return b;
    if (auto* f = e.GetComponent<UIInputField>(); f && f->enabled) return f;
    if (auto* i = e.GetComponent<UIImage>(); i && i->enabled && i->raycastTarget) return i;
    if (auto* t = e.GetComponent<UIText>(); t && t->enabled && t->raycastTarget) return t;
    return nullptr;
}

bool ModalCanvasShows(Scene& scene) {
    for (const Canvas* canvas : scene.FindObjectsOfType<Canvas>())
        if (canvas->modal && canvas->enabled && canvas->entity().ActiveInHierarchy()) return true;
    return false;
}
}  // namespace

std::vector<UiTarget> UiSystem::ClickTargets(Scene& scene) {
    std::vector<UiTarget> targets;
    ForEachUiEntity(scene, [&](Entity& e, Canvas&) {
        if (!e.GetComponent<RectTransform>()) return;
        if (Component* c = ClickTargetOf(e)) targets.push_back({c, FrameOf(e).ScreenRect()});
    });
    return targets;
}

Component* UiSystem::TopmostTargetAt(Scene& scene, Vec2 point) {
    return TopmostTargetAt(ClickTargets(scene), point);
}

Component* UiSystem::TopmostTargetAt(const std::vector<UiTarget>& targets, Vec2 point) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->screenRect.Contains(point)) return it->element;
    return nullptr;
}

Component* UiSystem::HandlerOf(Component* target) {
    // A click on a label or icon inside a button hits that child first, so the search goes up. A
    // null target skips the loop and gives null.
    for (const Entity* e = target ? &target->entity() : nullptr; e; e = e->transform().Parent()) {
        if (auto* b = e->GetComponent<UIButton>(); b && b->enabled) return b;
        if (auto* f = e->GetComponent<UIInputField>(); f && f->enabled) return f;
    }
    return nullptr;
}

void UiSystem::ProcessInput(Scene& scene, Input& input) {
    // Read before Enter can end the edit below, so that the same key press does not also activate
    // the focused button in MoveFocus.
    const bool typing = static_cast<bool>(focused_);
    if (input.AnyPointerPressed()) {
        Component* target = TopmostTargetAt(scene, input.PointerPosition());
        pressedOn_ = HandlerOf(target);
        // A plain image without a handler claims the press as well.
        if (target) input.ClaimPressForUi();
    }
    if (input.AnyPointerReleased()) {
        Component* handler = HandlerOf(TopmostTargetAt(scene, input.PointerPosition()));
        // The release must find the same handler as the press: pressing one button and letting go
        // over another clicks neither.
        const bool clicked = handler && handler == pressedOn_.get();
        pressedOn_.reset();
        // The old edit ends before the click is delivered, so a button's onClick runs after the
        // field's onEndEdit.
        if (UIInputField* field = focused_.get(); field && field != handler) {
            focused_.reset();
            field->EndEdit();
        }
        if (clicked) {
            if (auto* button = dynamic_cast<UIButton*>(handler)) {
                if (button->interactable && button->onClick) button->onClick();
            } else if (auto* field = dynamic_cast<UIInputField*>(handler);
                       field && field->interactable) {
                field->Focus();
                focused_ = field;
            }
        }
    }
    if (UIInputField* field = focused_.get()) {
        // Text goes in before Enter is looked at, so what was typed in the same frame is part of
        // the text reported.
        if (!input.TextEntered().empty()) field->Type(input.TextEntered());
        if (input.KeyPressed(Key::Backspace)) field->Backspace();
        if (input.KeyPressed(Key::Enter)) {
            focused_.reset();
            field->EndEdit();
        }
    }
    MoveFocus(scene, input, typing);
    input.SetTextInputWanted(static_cast<bool>(focused_));
    if (ModalCanvasShows(scene)) input.ClaimKeysForUi();
}

UIButton* UiSystem::FocusedButton() const {
    return focusVisible_ ? focusButton_.get() : nullptr;
}

void UiSystem::MoveFocus(Scene& scene, Input& input, bool typing) {
    // While this count runs, pointer activity is not checked, so the press and release queued by
    // Click do not hide the focus.
    if (ownClickFrames_ > 0) {
        --ownClickFrames_;
    } else if (input.PointerActive()) {
        focusVisible_ = false;  // the mouse or a finger took over
    }
    Vec2 step;
    if (input.KeyPressed(Key::Left)) step = {-1, 0};
    if (input.KeyPressed(Key::Right)) step = {1, 0};
    if (input.KeyPressed(Key::Up)) step = {0, 1};
    if (input.KeyPressed(Key::Down)) step = {0, -1};
    const bool activate =
        input.KeyPressed(Key::Action) || (input.KeyPressed(Key::Enter) && !typing);
    // A held direction or a tilted stick counts as use, so SetKeysNavigateUi is kept up to date,
    // but without a fresh key press it moves nothing.
    const bool keysInUse = !(step == Vec2{}) || activate || !(input.DirectionKeys() == Vec2{}) ||
                           !(input.Stick() == Vec2{});
    input.SetKeysNavigateUi(false);
    if (!keysInUse && !focusVisible_) return;

    const std::vector<FocusCandidate> candidates = FocusCandidates(scene);
    input.SetKeysNavigateUi(!candidates.empty());
    const FocusCandidate* current = nullptr;
    // The list is built anew on each call, so the focused button has to be found in it again. One
    // that has since been covered or disabled is not there, and the focus is hidden.
    for (const FocusCandidate& c : candidates)
        if (c.button == focusButton_.get()) current = &c;
    if (!current) focusVisible_ = false;
    if (candidates.empty()) return;

    const bool shown = focusVisible_;
    if (!shown && (activate || !(step == Vec2{}))) {
        // The first key shows where the focus is, and moves nothing.
        current = DefaultFocus(candidates);
    } else if (!(step == Vec2{})) {
        // `current` is set here: had the button not been found, focusVisible_ would be false and
        // the branch above taken.
        if (const FocusCandidate* next = NextFocus(candidates, current->screenRect, step))
            current = next;
    }
    if (!current) return;
    focusButton_ = current->button;
    focusVisible_ = focusVisible_ || activate || !(step == Vec2{});
    // Tests the state from before this key, so a first Action or Enter just shows the focus and
    // the next one clicks.
    if (shown && activate) Click(current->screenRect, input);
}

void UiSystem::Click(const Rect& r, Input& input) {
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    input.Queue(InputEvent::Down(centre));
    input.Queue(InputEvent::Up(centre));
    // MoveFocus takes one off per call, so its next two calls leave the focus visible.
    ownClickFrames_ = 2;
}

}  // namespace engine
