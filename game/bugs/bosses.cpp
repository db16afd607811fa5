/*
 * Runs the boss fights on top of the Bug base class. A boss's Start sets its band and timings and
 * picks a first velocity, its Update counts timers down, and the base class's collision code calls
 * ActivateOnHitAbility for a hit that does not kill. Damage changes the look through the
 * useSecondary and useTertiary flags, which reach the screen at the next wing beat. The band,
 * shake range and wingFlapStart must be set before StandardStart, which uses them at once.
 */
#include "game/bugs/bosses.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/timer.h"

namespace snaptongue {
namespace {

// The bosses that turn less often: bugShake from 0.5 to 1.0 seconds.
constexpr float kSlowShakeMin = 50;
constexpr float kSlowShakeMax = 100;

}  // namespace

void BossBug::EnterBossBand() {
    yRangeMin = kBandBottom;
    yRangeMax = kBandTop;
}

// With three hits to kill, hit 1 sets useSecondary and hit 2 useTertiary. Both then stay set, and
// LoadSprite prefers the tertiary set.
void BossBug::NextDamageStage() {
    if (!useSecondary) {
        useSecondary = true;
    } else {
        useTertiary = true;
    }
}

// The copies go in through LetIn, so they share the boss's field, but CountSpawn is not called for
// them, unlike the moths of Spawn_moth.
void BossBug::SpawnMinions(const engine::Prefab& minion, int count) {
    const engine::Vec2 at = BodyPosition();
    if (!minion || at.x <= 0) return;
    for (int i = 0; i < count; ++i) LetIn(minion, {at.x, at.y - 1, 0});
}

// Cicada.

void Bug_BOSS_Cicada::Start() {
    wingFlapStart = 0.1f;
    EnterBossBand();
    shakeMin = kSlowShakeMin;
    shakeMax = kSlowShakeMax;
    StandardStart(2, 1.5f);
    molted = false;
    shellTimer = 0.6f;
    SpawnShell(1);
}

void Bug_BOSS_Cicada::Update() {
    TickTimers();
    // Also runs down while not molted; the value is read only in the window, and the hit that
    // opens it sets the full time.
    shellTimer -= DeltaTime();
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
    if (molted) ShowMoltWindow();
}

// The molted look holds until 0.4 s remain, then alternates: whole at t = 0.35, molted at 0.25,
// whole at 0.15, molted at 0.05. LoadSprite reads the flag only on wing beats, so the picture can
// lag behind it.
void Bug_BOSS_Cicada::ShowMoltWindow() {
    const float t = shellTimer;
    if (t <= 0) {
        // Closed unhit: whole again, and the count starts over.
        useSecondary = false;
        // Without this the next hit would be the second of two and kill; now it only molts the
        // boss again.
        hitCount = 0;
        molted = false;
        shellTimer = shellTimer_StartValue;
    } else if (t < 0.4f) {
        // The last 0.4 s blink between the molted and the whole look.
        useSecondary = t < 0.1f || (t >= 0.2f && t < 0.3f);
    }
}

void Bug_BOSS_Cicada::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    useSecondary = true;  // the molted look
    molted = true;
    shellTimer = shellTimer_StartValue;
    SpawnShell(1);
}

// Death's-head moth.

void Bug_BOSS_DH::Start() {
    EnterBossBand();
    wingFlapStart = 0.1f;
    StandardStart(3, 1, false);
    useTertiary = false;
}

void Bug_BOSS_DH::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    // Two non-killing hits take the wing beat from 0.1 s to 0.05 and then 0.025, and speed from 1
    // to 2 and then 4. The new speed shows at the next change of direction, as the current
    // velocity is left alone.
    wingFlapStart *= 0.5f;
    speed *= 2;
    NextDamageStage();
    for (int i = 0; i < kMothsPerHit; ++i) Spawn_moth();
}

void Bug_BOSS_DH::Spawn_moth() {
    // Without a field the moth still comes in, just uncounted.
    if (BodyPosition().x <= 0 || (field && !field->AdmitsCalledInBugs())) return;
    // A counted bug: the level is not won until it too is eaten.
    if (field) field->CountSpawn();
    const int pick = GameplayRandom().RandomInt(1, 3);
    const engine::Prefab& moth = pick == 1 ? moth_Clown : pick == 2 ? moth_Tarvel : moth_Imperial;
    const engine::Vec2 at = RandomSpawnLocation();
    LetIn(moth, {at.x, at.y, 0});
}

// Dragonfly.

void Bug_BOSS_Dragonfly::Start() {
    // Repeats the steps of StandardStart that apply here and leaves isBreakable to Update. The
    // band and rB2D must be in place before NewDirection, which reads both.
    wingFlapStart = 0.1f;
    fireSpriteTimer = fireSpriteStartTime = 0.2f;
    FindEffects();
    maxHits = 3;
    hitCount = 0;
    spriteIndex = 0;
    EnterBossBand();
    DrawBugShake();
    breathingFire = true;
    fireTimer = 3;
    wingFlap = 0.1f;
    // Breakable only between fire phases, whatever its tag; never mirrored.
    rB2D = GetComponent<engine::RigidBody>();
    speed = 1.5f;
    rB2D->SetVelocity(NewDirection(speed));
}

void Bug_BOSS_Dragonfly::Update() {
    const float dt = DeltaTime();
    TickTimers();
    fireTimer -= dt;
    fireSpriteTimer -= dt;
    Control_Wing_Flap();
    Control_Fire();
    Control_spriteIndex_Fire();
    // Set after Control_Fire so that a phase flipped in this frame already counts at the next
    // touch, when OnTriggerEnter chooses between a counted hit and a mere touch.
    isBreakable = !breathingFire;
}

// Does the work of FlapWingsWhenDue itself so that the flame is refreshed on the same beat. Fire
// that starts or stops therefore shows only at the next beat, up to about 0.1 s later.
void Bug_BOSS_Dragonfly::Control_Wing_Flap() {
    ChangeDirectionWhenDue();
    if (wingFlap > 0) return;
    LoadSprite();
    LoadFireSprite();
    wingFlap = wingFlapStart;
}

void Bug_BOSS_Dragonfly::Control_Fire() {
    if (fireTimer >= 0) return;
    // Fire and pause share one timer and draw their length from the same range; only the opening
    // fire phase is fixed, at 3 seconds.
    breathingFire = !breathingFire;
    fireTimer = GameplayRandom().RandomReal(1, 4);
}

void Bug_BOSS_Dragonfly::Control_spriteIndex_Fire() {
    if (fireSpriteTimer >= 0) return;
    spriteIndex_Fire = 1 - spriteIndex_Fire;
    fireSpriteTimer = fireSpriteStartTime;
}

void Bug_BOSS_Dragonfly::LoadFireSprite() {
    if (!fireSprite) return;
    // An empty sprite blanks the flame slot, both between fire phases and when the list has no
    // frame at this index.
    const bool frameExists = spriteIndex_Fire < static_cast<int>(fireSprites.size());
    fireSprite->sprite =
        breathingFire && frameExists ? fireSprites[spriteIndex_Fire] : engine::Sprite{};
}

void Bug_BOSS_Dragonfly::ActivateFire() {
    fireTimer = 0;
    breathingFire = false;
}

void Bug_BOSS_Dragonfly::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    if (breathingFire) {
        // Not counted: the flames hurt back.
        engine().Vibrate();
        ShakeCamera(kShakeDuration, kShakeFactor);
        SpawnDroneFire(kFireDronesPerTouch);
    } else {
        // Reached through HandleHits, which has already raised hitCount; the killing third hit
        // takes the other path there.
        NextDamageStage();
        // Out for this frame; the next flips it back on for a new phase.
        fireTimer = 0;
        breathingFire = false;
    }
}

// Queen bee.

void Bug_BOSS_QueenBee::Start() {
    wingFlapStart = 0.1f;
    EnterBossBand();
    StandardStart(3, 1.75f);
    droneTimer = droneTimer_StartValue;
    SpawnDroneBee(kDronesAtStart);
}

void Bug_BOSS_QueenBee::Update() {
    StandardFrameStep();
    droneTimer -= DeltaTime();
    if (droneTimer <= 0) {
        SpawnDroneBee(1);
        // Restarting from the full value drops any overshoot, so one long frame releases one
        // drone, not several.
        droneTimer = droneTimer_StartValue;
    }
}

void Bug_BOSS_QueenBee::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    NextDamageStage();
    SpawnDroneBee(kDronesPerHit);
}

// Rhino beetle.

Timer* Bug_BOSS_Rhino::FindBeetleTimer(const engine::Component& from) {
    // The result is null both when no entity has that name and when it carries no Timer, hence the
    // checks in Start and Update.
    engine::Entity* holder = from.FindEntity(kBeetleTimerName);
    return holder ? holder->GetComponent<Timer>() : nullptr;
}

void Bug_BOSS_Rhino::Start() {
    EnterBossBand();
    shakeMin = kSlowShakeMin;
    shakeMax = kSlowShakeMax;
    StandardStart(3, 1.5f);
    useTertiary = false;
    beetleTimer = FindBeetleTimer(*this);
    if (beetleTimer) beetleTimer->Reset(kBeetleCycle);
    SpawnBeetleDrone(kBeetlesAtStart);
}

void Bug_BOSS_Rhino::Update() {
    TickTimers();
    if (beetleTimer && beetleTimer->timeLeft < 0) beetleTimer->Reset(kBeetleCycle);
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
}

void Bug_BOSS_Rhino::ActivateOnHitAbility() {
    PlayBugSound(kKind);
    // Tested before the stage moves on: at hit 2 useTertiary is still false, so that hit releases
    // a beetle too. After NextDamageStage it would already be true and hit 2 would release none.
    if (!useTertiary) SpawnBeetleDrone(1);
    NextDamageStage();
}

}  // namespace snaptongue
