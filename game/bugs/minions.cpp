/*
 * Steers the bosses' escorts by setting their body's velocity as their clocks run down. Drones and
 * beetles look up their boss once, at start, then aim near it or roam when bugShake runs out. The
 * shell keeps its own two clocks and sets a new velocity every frame.
 */
#include "game/bugs/minions.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "game/bugs/bosses.h"
#include "game/bugs/timer.h"

namespace snaptongue {

// Bee drone.

void Bug_BeeDrone::Start() {
    StandardStart(1, 0.5f);
    queenBee = field ? field->Boss(BugKind::QueenBee) : nullptr;
}

void Bug_BeeDrone::Update() {
    TickTimers();
    if (bugShake <= 0) {
        DrawBugShake();
        if (queenBee) {
            const engine::Vec2 queen = queenBee->GetComponent<engine::RigidBody>()->Position();
            // With the queen at x = 9 the aim falls between 3.5 and 14.5, drawn afresh each time
            // so the drones spread out.
            const float x =
                queen.x + GameplayRandom().RandomReal(-kSwarmHalfWidth, kSwarmHalfWidth);
            rB2D->SetVelocity(TowardsThisPoint(x, queen.y - 0.5f, speed));
        } else {
            rB2D->SetVelocity(NewDirection(speed));
        }
    }
    FlapWingsWhenDue();
}

// Dung beetle.

void Bug_DungBeetleDrone::Start() {
    StandardStart(1, 3);
    // Draws made from here on last 0.4 to 0.5 seconds.
    shakeMin = 40;
    shakeMax = 50;
    beetleTimer = Bug_BOSS_Rhino::FindBeetleTimer(*this);
    bossRhino = field ? field->Boss(BugKind::Rhino) : nullptr;
}

bool Bug_DungBeetleDrone::Homing() const {
    // Without a timer the beetle never homes and simply roams.
    return beetleTimer && beetleTimer->timeLeft < kHomingBelow;
}

void Bug_DungBeetleDrone::Update() {
    TickTimers();
    if (bugShake <= 0) {
        if (!Homing()) {
            DrawBugShake();
            rB2D->SetVelocity(NewDirection(speed));
        } else if (bossRhino) {
            // bugShake stays run out: a fresh aim every frame while the clock is low.
            const engine::Vec2 rhino = bossRhino->GetComponent<engine::RigidBody>()->Position();
            // The last argument sizes the random jitter, not the approach, which covers the
            // distance in one second.
            rB2D->SetVelocity(TowardsThisPoint(rhino.x, rhino.y - 0.5f, kHomingJitter));
        } else {
            rB2D->SetVelocity(NewDirection(speed));
        }
    }
    FlapWingsWhenDue();
}

// Cicada shell.

void Bug_CicadaShell::Start() {
    // The shell sets up its own pieces instead of calling StandardStart.
    FindEffects();
    rB2D = GetComponent<engine::RigidBody>();
    isBreakable = false;  // whatever its tag
    destroyTimer = kLifetime;
    slowFloatTimer = DrawDriftTime();
    maxHits = 1;
    RandomizeRightLeftFlip();
    RandomizeRotation();
    RandomizeFloatDirection();
}

float Bug_CicadaShell::DrawDriftTime() {
    return GameplayRandom().RandomReal(5, 10) / 10;
}

void Bug_CicadaShell::RandomizeRotation() {
    rB2D->SetRotation(GameplayRandom().RandomInt(1, 2) == 1 ? 270.0f : 90.0f);
}

void Bug_CicadaShell::RandomizeFloatDirection() {
    movingRight = GameplayRandom().RandomInt(1, 2) == 1;
}

void Bug_CicadaShell::Update() {
    const float dt = DeltaTime();
    destroyTimer -= dt;
    slowFloatTimer -= dt;
    const engine::Vec2 at = BodyPosition();
    // A kill through the usual path: the kill effects, and nothing counted.
    if (destroyTimer <= 0 && at.x > 0) HandleHits();
    if (slowFloatTimer <= 0) {
        // Redrawn before the velocity is worked out, so the drift below never uses a clock at or
        // under zero.
        slowFloatTimer = DrawDriftTime();
        movingRight = !movingRight;
    }
    // Sideways and down, both the slower the nearer the drift clock is to zero.
    const float side = slowFloatTimer * (movingRight ? kDriftReach : -kDriftReach);
    rB2D->SetVelocity(TowardsThisPoint(at.x + side, at.y - slowFloatTimer, 1));
}

}  // namespace snaptongue
