#pragma once
// The five bosses. Each is an ordinary counted bug that takes several hits, keeps to a band
// near the top of the field, looks more battered with each hit, and defends itself with
// minions (minions.h) or, for the death's-head moth, with more moths to eat.

#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/bugs/bug.h"

namespace engine {
class SpriteRenderer;
}

namespace snaptongue {

class Timer;

// What the bosses share.
class BossBug : public Bug {
  protected:
    static constexpr float kBandBottom = 6.5f;
    static constexpr float kBandTop = 8.5f;

    void EnterBossBand();
    // The first non-killing hit shows the secondary set, the next ones the tertiary.
    void NextDamageStage();
    // `count` copies of a minion just below the boss, all at one point; none while the boss is
    // at or left of the field's left edge.
    void SpawnMinions(const engine::Prefab& minion, int count);
};

// Must be hit twice within one molt window: the first hit molts it (a shell drops off) and
// opens the window; when the window closes unhit, the count starts over.
class Bug_BOSS_Cicada : public BossBug {
  public:
    static constexpr BugKind kKind = BugKind::Cicada;
    engine::Prefab cicadaShell;
    float shellTimer_StartValue = 3;  // seconds of the molt window; positive

    void Start() override;
    void Update() override;

    void SpawnShell(int count) { SpawnMinions(cicadaShell, count); }

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    void ShowMoltWindow();

    float shellTimer = 0;
    bool molted = false;
};

// Each non-killing hit makes it faster and its wings quicker, and calls in five counted moths
// from the field's edges (never in the timer mode, which replaces every bug eaten instead).
class Bug_BOSS_DH : public BossBug {
  public:
    static constexpr BugKind kKind = BugKind::DeathsHead;
    static constexpr int kMothsPerHit = 5;

    engine::Prefab moth_Clown;
    engine::Prefab moth_Tarvel;
    engine::Prefab moth_Imperial;

    void Start() override;

    void Spawn_moth();

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// Breathes fire in phases of 1 to 4 seconds and can be hurt only between them. A touch while
// it breathes fire rumbles the device, shakes the camera for a second and releases three fire
// drones; a counted hit puts the fire out, and it flares up again on the next frame.
class Bug_BOSS_Dragonfly : public BossBug {
  public:
    static constexpr BugKind kKind = BugKind::Dragonfly;
    static constexpr int kFireDronesPerTouch = 3;
    static constexpr float kShakeDuration = 1;
    static constexpr float kShakeFactor = 0.2f;

    engine::Ref<engine::SpriteRenderer> fireSprite;  // the flame slot
    engine::Prefab fireDrone;
    std::vector<engine::Sprite> fireSprites;  // two flame frames

    void Start() override;
    void Update() override;

    void SpawnDroneFire(int count) { SpawnMinions(fireDrone, count); }
    // Puts the fire out; nothing in the game calls it.
    void ActivateFire();
    bool IsBreathingFire() const { return breathingFire; }

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    void Control_Wing_Flap();
    void Control_Fire();
    void Control_spriteIndex_Fire();
    void LoadFireSprite();

    float fireTimer = 0;
    float fireSpriteTimer = 0;
    float fireSpriteStartTime = 0.2f;
    bool breathingFire = true;
    int spriteIndex_Fire = 0;
};

// Starts with three drones, releases one more every droneTimer_StartValue seconds and five at
// each non-killing hit.
class Bug_BOSS_QueenBee : public BossBug {
  public:
    static constexpr BugKind kKind = BugKind::QueenBee;
    static constexpr int kDronesAtStart = 3;
    static constexpr int kDronesPerHit = 5;

    engine::Prefab beeDrone;
    float droneTimer_StartValue = 5;  // seconds between two drones; positive

    void Start() override;
    void Update() override;

    void SpawnDroneBee(int count) { SpawnMinions(beeDrone, count); }

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    float droneTimer = 0;
};

// Starts with two dung beetles and releases one more at each non-killing hit. It keeps the
// scene's "Dung Beetle Timer" running in 3-second cycles; the beetles home in on it in the
// last second of each.
class Bug_BOSS_Rhino : public BossBug {
  public:
    static constexpr BugKind kKind = BugKind::Rhino;
    static constexpr const char* kBeetleTimerName = "Dung Beetle Timer";
    static constexpr float kBeetleCycle = 3;
    static constexpr int kBeetlesAtStart = 2;

    engine::Prefab beetleDrone;
    engine::Ref<Timer> beetleTimer;  // found at start; the beetles only roam without it

    void Start() override;
    void Update() override;

    void SpawnBeetleDrone(int count) { SpawnMinions(beetleDrone, count); }
    // The shared beetle clock of the scene, or null.
    static Timer* FindBeetleTimer(const engine::Component& from);

  protected:
    void ActivateOnHitAbility() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

}  // namespace snaptongue
