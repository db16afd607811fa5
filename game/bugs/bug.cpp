/*
 * Moves, animates and kills a bug. Two countdowns, bugShake and wingFlap, drive it: when one runs
 * out, a new random velocity is set or the other wing frame is shown, and the countdown is
 * refilled. Touches arrive in OnTriggerEnter, which either counts a hit through HandleHits or just
 * runs the kind's hit ability. Kill counts, bug sounds, camera shakes and the speed factor go
 * through the shared field pointer; a bug without a field still moves and dies. rB2D must be set
 * before a velocity is drawn.
 */
#include "game/bugs/bug.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "game/bugs/field_edges.h"
#include "game/bugs/kill_effect.h"

namespace snaptongue {
namespace {

// Effects are optional: a missing entity or a missing KillEffect on it gives null, which
// CopyEffect accepts.
KillEffect* FindEffect(const engine::Component& self, std::string_view name) {
    engine::Entity* holder = self.FindEntity(name);
    return holder ? holder->GetComponent<KillEffect>() : nullptr;
}

// The range a random velocity component is drawn from: back inside the box once outside.
std::pair<float, float> RangeKeepingInside(float position, float low, float high) {
    // Starts at 1, not 0, so the draw always points back in: at y = 6 with a low edge of 6.5 it is
    // 1 to 50, upward. Inside the box either sign may come, so a bug can cross an edge and is
    // turned at its next change of direction.
    if (position < low) return {1, 50};
    if (position > high) return {-50, -1};
    return {-50, 50};
}

}  // namespace

void Bug::FindEffects() {
    legEffect = FindEffect(*this, "LegEffect");
    wingEffect = FindEffect(*this, "WingEffect");
    smokeEffect = FindEffect(*this, "SmokeEffect");
}

// A kind sets its ranges and wingFlapStart before this call, since the first shake, wing beat and
// velocity are taken from them here. The rigid body is required: it is used without a check.
void Bug::StandardStart(int kindMaxHits, float kindSpeed, bool mirror) {
    FindEffects();
    maxHits = kindMaxHits;
    hitCount = 0;
    spriteIndex = 0;
    DrawBugShake();
    wingFlap = wingFlapStart;
    // The tag is read once, here; changing it later does not alter isBreakable.
    isBreakable = entity().CompareTag("Breakable");
    rB2D = GetComponent<engine::RigidBody>();
    speed = kindSpeed;
    rB2D->SetVelocity(NewDirection(speed));
    if (mirror) MirrorSpriteAtRandom();
}

void Bug::MirrorSpriteAtRandom() {
    // Cosmetic, so drawn from the decoration stream.
    const bool flip = DecorationRandom().RandomInt(1, 2) == 1;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && flip) {
        renderer->flipX = true;
    }
}

void Bug::StandardFrameStep() {
    TickTimers();
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
}

// Meant for one call per frame, before the two WhenDue steps; a second call would run both
// countdowns at double pace.
void Bug::TickTimers() {
    const float dt = DeltaTime();
    bugShake -= dt;
    wingFlap -= dt;
}

void Bug::ChangeDirectionWhenDue() {
    if (bugShake > 0) return;
    DrawBugShake();
    // A changed speed or field factor takes effect here, not at the moment it changes.
    rB2D->SetVelocity(NewDirection(speed));
}

void Bug::DrawBugShake() {
    // The limits are hundredths of a second: 50 to 100 gives 0.5 to 1.0 s.
    bugShake = GameplayRandom().RandomReal(shakeMin, shakeMax) / 100;
}

void Bug::FlapWingsWhenDue() {
    if (wingFlap > 0) return;
    LoadSprite();
    wingFlap = wingFlapStart;
}

void Bug::LoadSprite() {
    // Swaps between frames 0 and 1; as the index starts at 0, the first beat shows frame 1.
    spriteIndex = 1 - spriteIndex;
    const std::vector<engine::Sprite>& set = useTertiary    ? wingSprites_Tertiary
                                             : useSecondary ? wingSprites_Secondary
                                                            : wingSprites;
    // Found on the first wing beat and kept: the renderer is the bug's own, and goes with it.
    if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
    // A set too short for this index leaves the previous picture in place.
    if (renderer_ && spriteIndex < static_cast<int>(set.size()))
        renderer_->sprite = set[spriteIndex];
}

float Bug::BugSpeedFactor() const {
    return field ? field->BugSpeedFactor() : 1.0f;
}

engine::Vec2 Bug::NewDirection(float kindSpeed) {
    const engine::Vec2 pos = rB2D->Position();
    const auto [yLow, yHigh] = RangeKeepingInside(pos.y, yRangeMin, yRangeMax);
    const auto [xLow, xHigh] = RangeKeepingInside(pos.x, xRangeMin, xRangeMax);
    const float rx = GameplayRandom().RandomReal(xLow, xHigh);
    const float ry = GameplayRandom().RandomReal(yLow, yHigh);
    const float f = BugSpeedFactor();
    // A draw of 30 with factor 1 and kindSpeed 2 gives 30 / 10 * 1 * 2 = 6 units per second.
    return {rx / 10 * f * kindSpeed, ry / 10 * f * kindSpeed};
}

// From (2, 3) towards (5, 3) with factor and kindSpeed 1, draws of i = -2 and j = 1 give the
// velocity (1, 1).
engine::Vec2 Bug::TowardsThisPoint(float x, float y, float kindSpeed) {
    const engine::Vec2 pos = rB2D->Position();
    const int i = GameplayRandom().RandomInt(-2, 1);
    const int j = GameplayRandom().RandomInt(-2, 1);
    const float f = BugSpeedFactor();
    // Only the jitter scales with speed and freeze: the offset itself reaches the point in 1 s.
    return {x - pos.x + f * kindSpeed * i, y - pos.y + f * kindSpeed * j};
}

// The direction is not normalised, so its length counts: (3, 4) moves five times as fast as (1,
// 0).
engine::Vec2 Bug::Vector2DirectionWithSpeed(float x, float y, float kindSpeed) const {
    const float f = BugSpeedFactor();
    return {f * x * kindSpeed, f * y * kindSpeed};
}

engine::Vec2 Bug::RandomSpawnLocation() {
    return Logged(field::RandomEdgePoint(GameplayRandom()));
}

engine::Vec2 Bug::RandomSpawn_LR_Only() {
    return Logged(field::RandomSidePoint(GameplayRandom()));
}

engine::Vec2 Bug::Logged(field::EdgePoint point) const {
    // Indexed by the numeric value of the edge, so the enum must count from 0 in this same order.
    constexpr const char* kLines[] = {"Spawn from Left", "Spawn from Right", "Spawn from Top"};
    log().Info(kLines[static_cast<int>(point.edge)]);
    return point.at;
}

float Bug::TowardsCenter() const {
    return rB2D->Position().x > field::kMiddleX ? -1.0f : 1.0f;
}

engine::Vec2 Bug::BodyPosition() const {
    return rB2D->Position();
}

// Handing on the field matters: without it the new bug would report no kill, play no bug sound and
// ignore the field's speed factor.
engine::Entity* Bug::LetIn(const engine::Prefab& bugTemplate, engine::Vec3 at) const {
    engine::Entity* copy = Instantiate(bugTemplate, at, 0);
    if (auto* bug = copy->GetComponent<Bug>()) bug->field = field;
    return copy;
}

void Bug::PlayBugSound(BugKind kind) const {
    if (field) field->PlayBugSound(kind);
}

void Bug::ShakeCamera(float duration, float shakeFactor) const {
    if (field) field->ShakeCamera(duration, shakeFactor);
}

void Bug::SwitchOn(PowerUp mode) const {
    if (field) field->SwitchOn(mode);
}

void Bug::OnTriggerEnter(engine::Collider& /*other*/) {
    // Eaten earlier in this frame: it takes nothing more (its kill is counted once).
    if (entity().IsDestroyed()) return;
    if (isBreakable) {
        HandleHits();
    } else {
        // Not counted, so an unbreakable bug runs its hit ability at each touch and cannot be
        // killed this way.
        ActivateOnHitAbility();
    }
    // Also reached after a killing hit, so it relies on the bug still existing after Destroy was
    // called in HandleHits.
    if (hitSound) hitSound->Play();
}

// With maxHits 3, hits 1 and 2 run the hit ability and hit 3 kills; with maxHits 1 the first hit
// kills and the hit ability is skipped.
void Bug::HandleHits() {
    hitCount += 1;
    if (hitCount < maxHits) {
        ActivateOnHitAbility();
        return;
    }
    const engine::Vec3 at = transform().Position();
    CopyEffect(smokeEffect.get(), at);
    // Cosmetic draws; each is made whether or not the scene has the effect.
    if (DecorationRandom().RandomInt(1, 10) == 1) CopyEffect(legEffect.get(), at);
    if (DecorationRandom().RandomInt(1, 10) == 1) CopyEffect(wingEffect.get(), at);
    // Drones leave the kill count alone and are not replaced, but still get the effects above and
    // their kill ability.
    if (!isDrone) {
        // Counted before the timer mode reacts and before the kind's kill ability runs.
        if (field) {
            field->CountKill();
            field->ReplaceEatenBug();
        }
    }
    ActivateOnKillAbility();
    Destroy(entity());
}

void Bug::CopyEffect(const KillEffect* effect, engine::Vec3 at) {
    if (effect && effect->effect) Instantiate(effect->effect, at);
}

}  // namespace snaptongue
