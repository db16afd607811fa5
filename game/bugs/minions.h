#pragma once
// The bosses' escorts. None of them is counted (their templates carry isDrone), and most shield
// their boss simply by being in the tongue's way. They live on after their boss: drones and
// beetles then roam freely, shells still expire.

#include "engine/core/ref.h"
#include "game/bugs/bug.h"

namespace snaptongue {

class Timer;

// Swarms in a band 11 units wide just below the queen.
class Bug_BeeDrone : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::BeeDrone;
    static constexpr float kSwarmHalfWidth = 5.5f;

    void Start() override;
    void Update() override;

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    engine::Ref<Bug> queenBee;
};

// Roams for two seconds of each 3-second beetle cycle and homes in on the rhino in the last.
class Bug_DungBeetleDrone : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::DungBeetle;
    static constexpr float kHomingBelow = 1;  // seconds left on the beetle clock
    static constexpr float kHomingJitter = 6;

    engine::Ref<Bug> bossRhino;      // the field's, at start
    engine::Ref<Timer> beetleTimer;  // found at start

    void Start() override;
    void Update() override;

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }

  private:
    bool Homing() const;
};

// The dragonfly's sparks: plain one-hit bugs.
class Bug_FireDrone : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::FireDrone;
    void Start() override { StandardStart(1, 1); }

  protected:
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// The cicada's molted skin: an obstacle the tongue bounces off. It drifts sideways and sinks,
// turning every half second to second, and crumbles after 10 seconds unless it has drifted off
// past the left edge.
class Bug_CicadaShell : public Bug {
  public:
    static constexpr BugKind kKind = BugKind::CicadaShell;
    static constexpr float kLifetime = 10;
    static constexpr float kDriftReach = 10;

    void Start() override;
    void Update() override;

  private:
    void RandomizeRightLeftFlip() { MirrorSpriteAtRandom(); }
    void RandomizeRotation();
    void RandomizeFloatDirection();
    float DrawDriftTime();

    float destroyTimer = 0;
    float slowFloatTimer = 0;
    bool movingRight = false;
};

}  // namespace snaptongue
