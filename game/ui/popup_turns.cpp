#include "game/ui/popup_turns.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/slide_step.h"

namespace snaptongue {
namespace {

// Slides an element's x and its scale toward where it should stand.
void MoveToward(engine::RectTransform& rect, float x, float scale, float dt) {
    // At rate 10 and a frame of 0.016 s a step covers 16 % of the way left: from 0 toward 470 it
    // reaches about 75.
    rect.anchoredPosition.x = SlideStep(rect.anchoredPosition.x, x, PopupTurns::kMoveRate, dt);
    engine::Transform& t = rect.entity().transform();
    const float s = SlideStep(t.LocalScale().x, scale, PopupTurns::kMoveRate, dt);
    t.SetLocalScale({s, s, 1});
}

}  // namespace

void PopupTurns::Place(engine::Component& popup, const Placement& placement) {
    placed.push_back({&popup, placement});
}

void PopupTurns::Start() {
    if (!resultPanel) resultPanel = FindObjectOfType<LevelCompleteCanvas>();
}

bool PopupTurns::ResultInView() const {
    return resultPanel && resultPanel->LerpToPosition() == 0;
}

bool PopupTurns::Waiting(const engine::Component& popup) const {
    return std::any_of(waiting.begin(), waiting.end(),
                       [&](const Turn& t) { return t.popup.get() == &popup; });
}

void PopupTurns::Ask(engine::Component& popup, std::function<void()> show) {
    if (!inView || InView(popup)) {
        // Set before the callback runs, so that a call from it to Ask or Gone finds this popup in
        // view.
        inView = &popup;
        show();
        return;
    }
    for (Turn& turn : waiting) {
        if (turn.popup.get() != &popup) continue;
        // Only the callback is replaced; the popup keeps its place in the queue.
        turn.show = std::move(show);
        return;
    }
    waiting.push_back({&popup, std::move(show)});
}

void PopupTurns::Gone(engine::Component& popup) {
    std::erase_if(waiting, [&](const Turn& t) { return t.popup.get() == &popup; });
    if (!InView(popup)) return;
    inView.reset();
    while (!waiting.empty()) {
        // Taken off the queue before its callback runs, as that callback may itself change the
        // queue through Ask or Gone.
        Turn next = std::move(waiting.front());
        waiting.pop_front();
        if (!next.popup) continue;  // gone with its scene part
        inView = next.popup;
        next.show();
        return;
    }
}

void PopupTurns::Update() {
    const bool result = ResultInView();
    const bool beside = result && std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
                            return p.popup && p.popup == inView;
                        });
    const float dt = DeltaTime();
    // Once aside, the result stays there: sliding back to the middle when the popup goes, it
    // would move its buttons while the player reaches for them.
    resultAside = resultAside || beside;
    if (resultPanel) {
        if (auto* rect = resultPanel->GetComponent<engine::RectTransform>())
            MoveToward(*rect, resultAside ? -kBesideOffset : 0, resultAside ? kBesideScale : 1, dt);
    }
    for (const Placed& p : placed) {
        const bool standsBeside = beside && p.popup == inView;
        if (p.placement.content)
            MoveToward(*p.placement.content, standsBeside ? kBesideOffset : 0,
                       standsBeside ? kBesideScale : 1, dt);
        // Over the result a dimmer would take the presses meant for its buttons.
        if (p.placement.dimmer) p.placement.dimmer->enabled = !result;
    }
}

}  // namespace snaptongue
