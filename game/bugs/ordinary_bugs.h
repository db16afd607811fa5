#pragma once
// The ordinary bug kinds that the play controllers let in. Each differs from the plainest,
// Bug_Regular (one hit, speed 1, the standard flight, a kill that plays its sound key), only
// where its class says. The moths are in moths.h.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/bugs/bug.h"

namespace engine {
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue {

class Bug_Regular : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Regular;
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

class Bug_Gnat : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Gnat;
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

class Bug_Mosquito : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Mosquito;
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// Flies in phases: slow (speed 0.5) for 1 to 2 seconds, fast (speed 3) for 2 to 3. Each new
// speed shows from the next change of direction.
class Bug_Horsefly : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Horsefly;
    void Start() override;
    void Update() override;

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    bool goingFast = true;
    float slowFastTimer = 0;  // the first frame already flips to slow
};

// Dashes across the field at its spawn height, turns beyond the edge, creeps back for a moment
// at one unit a second and dashes again. Freeze slows it at once.
class Bug_Deerfly : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Deerfly;
    static constexpr float kTurnRightOf = 21;  // beyond the right edge
    static constexpr float kTurnLeftOf = -4;   // beyond the left edge

    void Start() override;
    void Update() override;

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    bool movingRight = true;
    float waitTimer = 0;
    float waitTimerStartDuration = 0;
    float originalSpeed = 0;
};

// Takes two hits; the first shows it hurt.
class Bug_Ladybug : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Ladybug;
    void Start() override { StandardStart(2, 1); }

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// Patrols left and right at its spawn height, deaf to Freeze. Each of its first two hits
// doubles or halves its speed, puffs its cloud, rumbles the device and shakes the camera
// briefly; the third eats it, silently.
class Bug_Stinkbug : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Stinkbug;
    static constexpr float kTurnRightOf = 17;
    static constexpr float kTurnLeftOf = 0.5f;
    static constexpr float kShakeDuration = 0.2f;
    static constexpr float kShakeFactor = 0.1f;

    engine::Ref<engine::Entity> stinkCloud;  // scaled by the cloud puff; may be absent

    void Start() override;
    void Update() override;

  protected:
    void ActivateOnHitAbility() override;

  private:
    engine::Routine CloudIncrease();
    void ScaleCloud(float size);

    bool speedChanged = false;
    bool movingRight = true;
    float cloudTimer = 0;
};

// The night levels' light source, roaming near the top of the field. The tongue cannot eat it:
// a touch puts its light out, or lights it again for 30 seconds. The light flickers through
// its last second, then stays out until the next touch.
class Bug_Lighting : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Lighting;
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

// The power-up kinds. Hangry's kill switches on the Hangry mode (a tongue three times as fast).
class Bug_Hangry : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Hangry;
    void Start() override { StandardStart(1, 1.5f); }

  protected:
    void ActivateOnKillAbility() override;
};

// Ten hits; each of the first nine restarts the Swollen mode. The tenth eats it, silently.
class Bug_Bee : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Bee;
    void Start() override { StandardStart(10, 0.75f); }

  protected:
    void ActivateOnHitAbility() override;
};

// Two hits: the first shows it hurt and slows it from speed 2 to 1; its kill starts Freeze.
class Bug_Freeze : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Freeze;
    void Start() override { StandardStart(2, 2); }

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override;
};

// Its kill starts all three power-up modes.
class Bug_Gold : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::Gold;
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override;
};

}  // namespace snaptongue
