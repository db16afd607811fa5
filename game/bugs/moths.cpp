/*
 * Moves moths through a cycle of flutters, dives, floats and a climb. The shake timer paces it:
 * when it runs out, NextMove picks a move from the counters and flags, then sets the velocity and
 * the time until the next choice.
 */
#include "game/bugs/moths.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace snaptongue {
namespace {

constexpr float kClimbSeconds = 0.35f;

}  // namespace

void Bug_Moth::Start() {
    wingFlapStart = 0.1f;
    // The first direction is drawn in the default box; the moth keeps higher from then on.
    StandardStart(1, 1);
    swoopUp = false;
    swoopSpeed = 2;
    swoopAfterThisManyMoves = 0;
    swoopAfterThisManyMovesStartValue = 5;
    swoopCount = 0;
    yRangeMin = 6;
}

void Bug_Moth::Update() {
    TickTimers();
    if (bugShake <= 0) NextMove();
    FlapWingsWhenDue();
}

// After five flutters come dives, each followed by a float, since floatNext is tested first. If
// swoopCountStartValue is 2, the order is dive, float, dive, float, climb, then five flutters
// again.
void Bug_Moth::NextMove() {
    if (floatNext) {
        bugShake = GameplayRandom().RandomReal(10, 25) / 100;
        rB2D->SetVelocity(NewDirection(speed));
        floatNext = false;
    } else if (swoopUp) {
        // Giving the wing timer the same time holds the wing frame still during the move.
        bugShake = wingFlap = kClimbSeconds;
        rB2D->SetVelocity(ClimbVelocity());
        swoopCount = 0;
        swoopAfterThisManyMoves = 0;
        swoopUp = false;
    } else if (swoopAfterThisManyMoves >= swoopAfterThisManyMovesStartValue) {
        floatNext = true;
        bugShake = wingFlap = diveSeconds;
        rB2D->SetVelocity(DiveVelocity());
        swoopCount += 1;
        if (swoopCount == swoopCountStartValue) {
            swoopCount = 0;
            swoopUp = true;
        }
    } else {
        swoopAfterThisManyMoves += 1;
        DrawBugShake();
        rB2D->SetVelocity(NewDirection(speed));
    }
}

engine::Vec2 Bug_Moth::SlantedSwoop(float y) {
    const int k = GameplayRandom().RandomInt(-1, 1);
    return Vector2DirectionWithSpeed(3.0f * k, y, swoopSpeed);
}

engine::Vec2 Bug_Moth_Imperial::DiveVelocity() {
    return Vector2DirectionWithSpeed(8 * TowardsCenter(), -4, swoopSpeed);
}

// At swoop speed 2 and factor 1 this rises 8 units per second, about 2.8 units in 0.35 seconds.
engine::Vec2 Bug_Moth_Imperial::ClimbVelocity() {
    return Vector2DirectionWithSpeed(0, 4, swoopSpeed);
}

}  // namespace snaptongue
