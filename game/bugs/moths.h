#pragma once
// The three moths. They keep to the upper part of the field and fly a swoop cycle: five random
// moves, a dive, a short float, and a climb back up; the Tarvel moth dives and floats twice
// before it climbs. The wings hold still through a dive or a climb.

#include "engine/core/math.h"
#include "game/bugs/bug.h"

namespace snaptongue {

// The cycle the three kinds share; each kind gives its dives per cycle, the time a dive lasts,
// and its dive and climb velocities.
class Bug_Moth : public Bug {
  public:
    void Start() override;
    void Update() override;

  protected:
    Bug_Moth(int divesPerCycle, float diveSeconds)
        : swoopCountStartValue(divesPerCycle), diveSeconds(diveSeconds) {}

    virtual engine::Vec2 DiveVelocity() = 0;
    virtual engine::Vec2 ClimbVelocity() = 0;
    // Up or down at `y` (scaled by the swoop speed), slanting left, right or not at all.
    engine::Vec2 SlantedSwoop(float y);

    float swoopSpeed = 2;

  private:
    void NextMove();

    int swoopAfterThisManyMoves = 0;  // random moves since the last climb
    int swoopAfterThisManyMovesStartValue = 5;
    int swoopCount = 0;  // dives in this cycle
    int swoopCountStartValue;
    bool swoopUp = false;  // the next move is the climb
    bool floatNext = false;
    float diveSeconds;
};

// Dives and climbs straight or slanting either way.
class Bug_Moth_Clown : public Bug_Moth {
  public:
    static constexpr BugKind kKind = BugKind::ClownMoth;
    Bug_Moth_Clown() : Bug_Moth(1, 0.25f) {}

  protected:
    engine::Vec2 DiveVelocity() override { return SlantedSwoop(-4); }
    engine::Vec2 ClimbVelocity() override { return SlantedSwoop(6); }
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// The clown moth's swoops, with two dives to a cycle.
class Bug_Moth_Tarvel : public Bug_Moth {
  public:
    static constexpr BugKind kKind = BugKind::TarvelMoth;
    Bug_Moth_Tarvel() : Bug_Moth(2, 0.25f) {}

  protected:
    engine::Vec2 DiveVelocity() override { return SlantedSwoop(-4); }
    engine::Vec2 ClimbVelocity() override { return SlantedSwoop(6); }
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

// Dives toward the field's middle line, and climbs straight up.
class Bug_Moth_Imperial : public Bug_Moth {
  public:
    static constexpr BugKind kKind = BugKind::ImperialMoth;
    Bug_Moth_Imperial() : Bug_Moth(1, 0.35f) {}

  protected:
    engine::Vec2 DiveVelocity() override;
    engine::Vec2 ClimbVelocity() override;
    void ActivateOnKillAbility() override { PlayBugSound(kKind); }
};

}  // namespace snaptongue
