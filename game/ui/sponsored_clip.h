#pragma once
// The local advertising service's clip on the screen: a full-screen card on its own modal
// canvas over everything (the game behind takes no input while it shows), with the sponsor's
// jar, a hopping frog and bugs about it, a countdown, a progress bar, and a Skip button that
// comes live after a few seconds; once the clip has played out, a Close button. Its frame step
// is the service's, so the view's outcome reaches the game inside the frame loop.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Canvas;
class RectTransform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class LocalAdvertising;

class SponsoredClip : public engine::Component {
  public:
    static constexpr float kTaglineSeconds = 2.5f;
    static constexpr float kHopFramesPerSecond = 8;

    std::shared_ptr<LocalAdvertising> service;
    engine::Ref<engine::Canvas> clipCanvas;
    engine::Ref<engine::UIText> countdown;  // "Reward in 7", then "Reward earned!"
    engine::Ref<engine::UIButton> skipButton;
    engine::Ref<engine::UIText> skipLabel;  // "Skip in 3", then "Skip"
    engine::Ref<engine::UIButton> closeButton;
    // The bar along the bottom: its right anchor follows the clip from 0 to 1.
    engine::Ref<engine::RectTransform> progressFill;
    engine::Ref<engine::UIText> tagline;
    std::vector<std::string> taglines;
    engine::Ref<engine::UIText> testBadge;  // shows with test videos
    // The moving parts.
    engine::Ref<engine::RectTransform> rays;     // turn slowly
    engine::Ref<engine::RectTransform> product;  // bobs
    engine::Ref<engine::UIImage> frog;           // hops through frogHop
    std::vector<engine::Sprite> frogHop;
    std::vector<engine::Ref<engine::RectTransform>> bugs;  // circle the jar
    engine::Vec2 bugCircleCentre;
    engine::Vec2 bugCircleRadii;

    SponsoredClip();
    // Hidden from the start: no clip plays yet.
    void Awake() override;
    void Update() override;

    // The two buttons' actions.
    void SkipClip();
    void CloseClip();

  private:
    void Present();
    void Animate(float seconds);

    float shownFor = 0;  // seconds the card has been up
};

}  // namespace snaptongue
