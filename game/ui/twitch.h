#pragma once
// The pulsing "twitch" animators: the own object swells and shrinks by a tiny amount, over and
// over. Twitch pulses a UI image, TwitchUiElement any UI element, TwitchSprite a world sprite;
// TwitchText pulses a text's size, its alpha, or both.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/twitch_pulse.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

// The three scaling twitches differ only in the kind of element they take as their target.
template <class Target>
class TwitchOf : public engine::Component {
  public:
    engine::Ref<Target> thisImage;  // replaced at start by the own element
    float sizeFactor = 1;
    float timeFactor = 1;

    void Start() override;
    void Update() override;

    const TwitchPulse& Pulse() const { return pulse; }

  private:
    TwitchPulse pulse;  // timeCounter and timeCounterUp
};

class Twitch : public TwitchOf<engine::UIImage> {};
class TwitchUiElement : public TwitchOf<engine::RectTransform> {};
class TwitchSprite : public TwitchOf<engine::SpriteRenderer> {};

class TwitchText : public engine::Component {
  public:
    engine::Ref<engine::UIText> thisText;  // replaced at start by the own text
    float sizeFactor = 1;
    float timeFactor = 1;
    bool twitchColor = false;
    bool twitchSize = false;

    void Start() override;
    void Update() override;

    const TwitchPulse& Pulse() const { return pulse; }

  private:
    TwitchPulse pulse;  // timeCounter and timeCounterUp
};

}  // namespace snaptongue
