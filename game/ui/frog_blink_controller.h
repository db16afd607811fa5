#pragma once
// The menu frog blinks every 2 to 10 seconds; the bug-demo button can be pressed only in the
// half second after each blink (a small secret for the attentive player).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class UIButton;
class UIImage;
}  // namespace engine

namespace snaptongue {

class FrogBlinkController : public engine::Component {
  public:
    static constexpr float kFrameSeconds = 0.015f;
    static constexpr float kDemoOpenSeconds = 0.5f;

    engine::Ref<engine::UIImage> displayImage;
    engine::Ref<engine::UIButton> bugDemoButton;
    engine::Sprite regularFrog;
    std::vector<engine::Sprite> blinkFrog;  // the lid closing, frame 0 first
    float blinkTimer = 0;                   // seconds to the next blink

    void Start() override;
    void Update() override;

  private:
    engine::Routine Blink();
    engine::Routine OpenDemoButton();
    void Show(const engine::Sprite& picture);
    void SetDemoInteractable(bool on);
    float NextBlinkDelay();
};

}  // namespace snaptongue
