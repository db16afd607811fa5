#pragma once
// A delayed fade-out of the own world sprite: wait, then lower its alpha by frame time over
// the fade's length. Starts by itself when the scene (or the copy) starts.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace snaptongue {

class FadeInOut : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> thisSprite;  // replaced at start by the own sprite
    float timeDuration = 1;                          // seconds of the fade
    float waitDuration = 0;                          // seconds before it

    void Start() override;
    void StartAnimation();

  private:
    engine::Routine Fade();
};

}  // namespace snaptongue
