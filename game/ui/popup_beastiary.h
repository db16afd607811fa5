#pragma once
// The bestiary card that introduces a bug kind the first time it takes part in a level: the
// popup slides in and the strip of twenty cards moves so the kind's card is in view. The strip
// slides for a second and then settles onto the card, which a second's slide leaves short of a
// far card by half a percent of the way.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/bugs/bug_kinds.h"

namespace engine {
class RectTransform;
}

namespace snaptongue {

class CanvasSlider;

class Popup_Beastiary : public engine::Component {
  public:
    static constexpr float kStripRate = 5;  // k of the strip's smoothing step
    static constexpr float kLanded = 0.5f;  // canvas units from its card: the strip is there

    engine::Ref<engine::RectTransform> bug1;   // first card (only the spacing of the
    engine::Ref<engine::RectTransform> bug2;   // first two cards is used)
    engine::Ref<engine::RectTransform> panel;  // the strip holding all cards in card order
    engine::Ref<CanvasSlider> canvasSlider;

    // Measured when the scene is built: the play controller may ask for a card in its start.
    void Awake() override;
    void Update() override;

    void ShowBugNumber(std::string_view bugName);

    // The 1-based card of a bestiary key; 0 for any other text (keys are case-sensitive).
    static int CardNumber(std::string_view key);
    static constexpr int kCards = kBestiaryCards;
    // The key of a 1-based card number; empty outside 1 to 20.
    static std::string_view CardKey(int card);

    float CanvasDistance() const { return canvasDistance; }
    float Position() const { return position; }
    int BugNum() const { return bugNum; }
    bool Active() const { return active; }
    bool Settling() const { return settling; }

  private:
    engine::Routine Pause();
    engine::Routine Deactivate();

    float canvasDistance = 0;
    float position = 0;
    int bugNum = 0;
    bool active = false;
    bool settling = false;  // the second is over; the strip closes in on its card
};

}  // namespace snaptongue
