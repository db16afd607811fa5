#include "game/ui/popup_beastiary.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/uikit/rect_transform.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/slide_step.h"

namespace snaptongue {

namespace {

// The cards in strip order; the card number is the place plus one.
constexpr std::array<std::string_view, Popup_Beastiary::kCards> kCardKeys = {
    "regular", "hangry", "horsefly", "mosquito",  "lightingbug", "stinkbug",     "dragonfly",
    "gnat",    "bee",    "freeze",   "gold",      "deerfly",     "ladybug",      "DH",
    "rhino",   "cicada", "queenbee", "clownmoth", "tarvelmoth",  "imperialmoth",
};

}  // namespace

std::string_view Popup_Beastiary::CardKey(int card) {
    return card >= 1 && card <= kCards ? kCardKeys[card - 1] : std::string_view();
}

int Popup_Beastiary::CardNumber(std::string_view key) {
    for (size_t i = 0; i < kCardKeys.size(); ++i)
        if (kCardKeys[i] == key) return static_cast<int>(i) + 1;
    return 0;
}

void Popup_Beastiary::Awake() {
    active = false;
    if (bug1 && bug2)
        canvasDistance = std::abs(bug1->anchoredPosition.x - bug2->anchoredPosition.x);
}

void Popup_Beastiary::Update() {
    if (!active || !panel) return;
    engine::Vec2& p = panel->anchoredPosition;
    p.x = SlideStep(p.x, position, kStripRate, DeltaTime());
}

void Popup_Beastiary::ShowBugNumber(std::string_view bugName) {
    log().Info("Show bugName: " + std::string(bugName));
    const int n = CardNumber(bugName);
    if (n > 0) {
        if (canvasSlider) canvasSlider->ActivateCanvas();
        bugNum = n - 1;
        const float stripX = panel ? panel->anchoredPosition.x : 0;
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
}

}  // namespace snaptongue
