#pragma once
// The ordinary bug kinds that the play controllers let in. Each differs from the plainest,
// Bug_Regular (one hit, speed 1, the standard flight, a kill that plays its sound key), only
// where its class says.

#include "engine/core/ref.h"
#include "game/bugs/bug.h"

namespace engine {
class SpriteRenderer;
}

namespace snaptongue {

class Bug_Regular : public Bug {
  public:
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override;
};

class Bug_Mosquito : public Bug {
  public:
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override;
};

// Its kill switches the Hangry power-up on: a tongue three times as fast.
class Bug_Hangry : public Bug {
  public:
    void Start() override { StandardStart(1, 1.5f); }

  protected:
    void ActivateOnKillAbility() override;
};

// The night levels' light source, roaming near the top of the field. The tongue cannot eat it:
// a touch puts its light out, or lights it again for 30 seconds. The light flickers through
// its last second, then stays out until the next touch.
class Bug_Lighting : public Bug {
  public:
    engine::Ref<engine::SpriteRenderer> lightRaysDarkBackground;  // shown while the light is off
    engine::Ref<engine::SpriteRenderer> lightRaysLit;  // shown while it is on; follows the bug

    void Start() override;
    void Update() override;
    // Replaces the hit handling: no hit is counted and no hit sound plays.
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void Control_Light();
    void Control_Wing_Flap();
    void BugLightOn(float lit_transparency);
    void BugLightOff(float darkness_transparency);

    float lightTimer = 0;
    float lightTimer_ResetValue = 30;
};

}  // namespace snaptongue
