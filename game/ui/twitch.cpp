/*
 * Pulses the scale of an element, and for texts also the alpha, from a counter advanced once per
 * frame. Start resets the counter and finds the target on the own object; Update steps the counter
 * and applies it, unless reduced motion is set.
 */
#include "game/ui/twitch.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"

namespace snaptongue {

namespace {

void ScaleUniformly(engine::Component& target, float s) {
    target.transform().SetLocalScale({s, s, 1});
}

}  // namespace

template <class Target>
void TwitchOf<Target>::Start() {
    pulse = {};
    thisImage = GetComponent<Target>();
}

template <class Target>
void TwitchOf<Target>::Update() {
    // Reduced motion: the element keeps its authored size.
    if (engine().settings().ReducedMotion()) return;
    pulse.Step(DeltaTime(), timeFactor);
    if (thisImage) ScaleUniformly(*thisImage, pulse.Scale(sizeFactor));
}

// The member bodies are visible only here, so each target type the header's subclasses use needs
// its instantiation, or linking fails.
template class TwitchOf<engine::UIImage>;
template class TwitchOf<engine::RectTransform>;
template class TwitchOf<engine::SpriteRenderer>;

void TwitchText::Start() {
    pulse = {};
    thisText = GetComponent<engine::UIText>();
}

void TwitchText::Update() {
    // Reduced motion: neither the size nor the colour pulses (no flashing text).
    if (engine().settings().ReducedMotion()) return;
    pulse.Step(DeltaTime(), timeFactor);
    if (!thisText) return;
    if (twitchSize) ScaleUniformly(*thisText, pulse.Scale(sizeFactor));
    // With sizeFactor 1 the alpha runs from about 0.2 at counter 0.99 down to about 0 at 1.01.
    if (twitchColor) thisText->color.a = pulse.Alpha(sizeFactor);
}

}  // namespace snaptongue
