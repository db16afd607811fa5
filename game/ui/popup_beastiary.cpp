/*
 * Brings one card of a horizontal strip into view. ShowBugNumber turns the key into a target x,
 * and after a short pause Update eases the strip toward it for a second. Deactivate then hands
 * over from active to settling, in which Update goes on until the strip is within kLanded and
 * snaps it to the target.
 */
#include "game/ui/popup_beastiary.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/uikit/rect_transform.h"
#include "game/bugs/bug_kinds.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/slide_step.h"

namespace snaptongue {

std::string_view Popup_Beastiary::CardKey(int card) {
    const BugKindInfo* kind = KindWithCard(card);
    return kind ? kind->bestiaryKey : std::string_view();
}

int Popup_Beastiary::CardNumber(std::string_view key) {
    const BugKindInfo* kind = KindWithBestiaryKey(key);
    return kind ? kind->card : 0;
}

void Popup_Beastiary::Awake() {
    active = false;
    if (bug1 && bug2)
        canvasDistance = std::abs(bug1->anchoredPosition.x - bug2->anchoredPosition.x);
}

void Popup_Beastiary::Update() {
    if (!(active || settling) || !panel) return;
    engine::Vec2& p = panel->anchoredPosition;
    p.x = SlideStep(p.x, position, kStripRate, DeltaTime());
    if (active || std::abs(p.x - position) > kLanded) return;
    p.x = position;
    settling = false;
}

void Popup_Beastiary::ShowBugNumber(std::string_view bugName) {
    log().Info("Show bugName: " + std::string(bugName));
    const int n = CardNumber(bugName);
    if (n > 0) {
        if (canvasSlider) canvasSlider->ActivateCanvas();
        bugNum = n - 1;
        const float stripX = panel ? panel->anchoredPosition.x : 0;
        // The target counts from where the strip stands now: at x 0 with cards 300 apart, card 4
        // has index 3 and the target is -900.
        position = stripX - canvasDistance * static_cast<float>(bugNum);
    }
    StartRoutine(Pause());
}

engine::Routine Popup_Beastiary::Pause() {
    co_await engine::WaitSeconds{0.05f};
    active = true;
    StartRoutine(Deactivate());
}

engine::Routine Popup_Beastiary::Deactivate() {
    co_await engine::WaitSeconds{1.0f};
    active = false;
    settling = true;
}

}  // namespace snaptongue
