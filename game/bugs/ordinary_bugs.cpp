/*
 * Gives the ordinary bug kinds their start values, per-frame flight and reactions to hits and
 * kills. Each Start calls StandardStart and sets the kind's own fields around it; Update then
 * moves the timers on before acting on them. The deerfly and stinkbug write the body's velocity
 * themselves, while the horsefly and lighting bug call ChangeDirectionWhenDue. Hit and kill
 * handlers play the kind's sound, then change fields that later frames read or switch power-up
 * modes on.
 */
#include "game/bugs/ordinary_bugs.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace snaptongue {
namespace {

// The light's flicker in its last second: on below the first edge, then off and on by turns.
constexpr float kFlickerEdges[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// An even count of passed edges means lit: 0.65 has passed two and is on, 0.75 three and is off.
// From 1.0 up all six are passed, so the light stays steady until its last second.
bool LightIsOnAt(float lightTimer) {
    int edgesPassed = 0;
    for (float edge : kFlickerEdges) edgesPassed += lightTimer >= edge ? 1 : 0;
    return edgesPassed % 2 == 0;
}

constexpr const char* kPowerUpKillLog = "ActivateOnKillABility from child ";

}  // namespace

// Horsefly.

void Bug_Horsefly::Start() {
    StandardStart(1, 2);
    goingFast = true;
    slowFastTimer = 0;
}

void Bug_Horsefly::Update() {
    TickTimers();
    slowFastTimer -= DeltaTime();
    if (slowFastTimer <= 0) {
        goingFast = !goingFast;
        if (goingFast) {
            speed = 3;
            slowFastTimer = GameplayRandom().RandomReal(2, 3);
        } else {
            speed = 0.5f;
            slowFastTimer = GameplayRandom().RandomReal(1, 2);
        }
    }
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
}

// Deerfly: it never takes a random direction after its start.

void Bug_Deerfly::Start() {
    StandardStart(1, 1);
    // Comes after StandardStart so that this draw replaces its speed of 1. originalSpeed keeps the
    // positive value, so the later division never meets zero.
    originalSpeed = speed = static_cast<float>(GameplayRandom().RandomInt(20, 29));
    rB2D->SetVelocity(Vector2DirectionWithSpeed(speed, 0, 1));
    movingRight = true;
    waitTimerStartDuration = GameplayRandom().RandomReal(0.5f, 1.25f);
    waitTimer = 0;
}

void Bug_Deerfly::Update() {
    wingFlap -= DeltaTime();
    const float x = BodyPosition().x;
    // Testing the direction along with the edge makes the turn happen once, although the bug is
    // still outside while it creeps back. From 24 the speed becomes -24, so the crawl runs at -24
    // / 24 = -1 until waitTimer runs out, then the dash at -24.
    if ((movingRight && x > kTurnRightOf) || (!movingRight && x < kTurnLeftOf)) {
        movingRight = !movingRight;
        speed = -speed;
        waitTimer = waitTimerStartDuration;
    } else {
        waitTimer -= DeltaTime();
        // speed / originalSpeed is ±1: the slow crawl back after a turn.
        const float v = waitTimer > 0 ? speed / originalSpeed : speed;
        rB2D->SetVelocity({BugSpeedFactor() * v, 0});
    }
    FlapWingsWhenDue();
}

void Bug_Ladybug::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    useSecondary = true;  // it shows it is hurt
}

// Stinkbug.

void Bug_Stinkbug::Start() {
    const float patrolSpeed = GameplayRandom().RandomReal(20, 50) / 10;
    StandardStart(3, patrolSpeed, false);
    speedChanged = false;
    movingRight = true;
    rB2D->SetVelocity({speed, 0});  // Freeze leaves it alone
}

void Bug_Stinkbug::Update() {
    wingFlap -= DeltaTime();
    const float x = BodyPosition().x;
    if (movingRight && x > kTurnRightOf) {
        movingRight = false;
        speed = -speed;
    } else if (!movingRight && x < kTurnLeftOf) {
        movingRight = true;
        speed = -speed;
    }
    // Written every frame, so a speed changed by a hit takes effect at the next update.
    rB2D->SetVelocity({speed, 0});
    FlapWingsWhenDue();
}

void Bug_Stinkbug::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    // A patrol at -3 goes to -6 on one hit and back to -3 on the next. Scaling keeps the sign,
    // which must go on matching movingRight.
    speed *= speedChanged ? 0.5f : 2.0f;
    speedChanged = !speedChanged;
    // An earlier puff may still be running; two at once would share cloudTimer and fight over the
    // cloud's size.
    StopRoutine("CloudIncrease");
    StartRoutine("CloudIncrease", CloudIncrease());
    engine().Vibrate();
    ShakeCamera(kShakeDuration, kShakeFactor);
}

engine::Routine Bug_Stinkbug::CloudIncrease() {
    ScaleCloud(4);
    // Full size for about a quarter second, then it shrinks away.
    cloudTimer = 0.75f;
    while (cloudTimer < 1) {
        cloudTimer += DeltaTime();
        co_await engine::NextFrame{};
    }
    // The same timer now runs back from about 1 to 0.1, taking the size from about 4 to 0.4 in
    // roughly 0.9 seconds before it drops to zero.
    while (cloudTimer > 0.1f) {
        cloudTimer -= DeltaTime();
        ScaleCloud(4 * cloudTimer);
        co_await engine::NextFrame{};
    }
    ScaleCloud(0);
}

void Bug_Stinkbug::ScaleCloud(float size) {
    if (stinkCloud) stinkCloud->transform().SetLocalScale({size, size, 1});
}

// Lighting bug.

void Bug_Lighting::Start() {
    xRangeMin = 6;
    xRangeMax = 12;
    yRangeMin = 9;
    yRangeMax = 9.5f;
    StandardStart(1, 0.5f);
    useSecondary = true;  // the lit look
    lightTimer = lightTimer_ResetValue;
}

void Bug_Lighting::Update() {
    TickTimers();
    lightTimer -= DeltaTime();
    if (lightRaysLit) {
        const engine::Vec3 at = transform().Position();
        lightRaysLit->transform().SetPosition({at.x, at.y, -1});
    }
    Control_Light();
    Control_Wing_Flap();
}

void Bug_Lighting::Control_Light() {
    if (lightTimer < 0) {
        BugLightOff(0.99f);
        // The lit look ends only here, so it lasts through the dark beats of the flicker.
        useSecondary = false;
    } else if (LightIsOnAt(lightTimer)) {
        BugLightOn(0.9f);
    } else {
        BugLightOff(0.99f);
    }
}

void Bug_Lighting::Control_Wing_Flap() {
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
}

void Bug_Lighting::BugLightOn(float lit_transparency) {
    if (lightRaysDarkBackground) lightRaysDarkBackground->color = {1, 1, 1, 0};
    if (lightRaysLit) lightRaysLit->color = {1, 1, 1, lit_transparency};
}

void Bug_Lighting::BugLightOff(float darkness_transparency) {
    if (lightRaysDarkBackground) lightRaysDarkBackground->color = {1, 1, 1, darkness_transparency};
    if (lightRaysLit) lightRaysLit->color = {1, 1, 1, 0};
}

void Bug_Lighting::OnTriggerEnter(engine::Collider& /*other*/) {
    PlayBugSound(kKind);
    engine().Vibrate();
    // A touch in a dark beat of the flicker still finds time left and puts the light out. Zero
    // itself counts as lit in LightIsOnAt, so darkness waits for Update to take the timer below
    // it.
    if (lightTimer > 0) {
        lightTimer = 0;  // out on the next frame
    } else {
        useSecondary = true;
        lightTimer = lightTimer_ResetValue;
    }
}

// Power-up kinds.

void Bug_Hangry::ActivateOnKillAbility() {
    PlayBugSound(kKind);
    SwitchOn(PowerUp::Hangry);
}

void Bug_Bee::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    SwitchOn(PowerUp::Swollen);
}

void Bug_Freeze::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    useSecondary = true;
    speed = 1;
}

void Bug_Freeze::ActivateOnKillAbility() {
    PlayBugSound(kKind);
    log().Info(kPowerUpKillLog);
    SwitchOn(PowerUp::Freeze);
}

void Bug_Gold::ActivateOnKillAbility() {
    PlayBugSound(kKind);
    log().Info(kPowerUpKillLog);
    SwitchOn(PowerUp::Freeze);
    SwitchOn(PowerUp::Swollen);
    SwitchOn(PowerUp::Hangry);
}

}  // namespace snaptongue
