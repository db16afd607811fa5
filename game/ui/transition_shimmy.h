#pragma once
// The hopping frog of the transition scenes: nine hops to the right, each five pictures long
// and followed by a rest of two frame times. Runs only when asked.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace snaptongue {

class TransitionShimmy : public engine::Component {
  public:
    static constexpr int kHops = 9;

    engine::Ref<engine::SpriteRenderer> frog;  // its entity has a physics body
    engine::Sprite frogSprite1;
    engine::Sprite frogSprite2;
    engine::Sprite frogSprite3;
    engine::Sprite frogSprite4;
    engine::Sprite frogSprite5;
    float velocityVariable = 1;  // speed of a hop, world units per second
    float animationTime = 0.1f;  // seconds per picture
    engine::Vec3 originalPosition;

    void Start() override;

    void StartAnimation();
    void ResetPosition();

  private:
    engine::Routine Hop();
    void SetFrogVelocity(engine::Vec2 v);
};

}  // namespace snaptongue
