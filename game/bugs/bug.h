#pragma once
// Bug: the base of every bug kind. A bug is a copy of a template, moves only by the velocity
// its kind gives its physics body (a dynamic body with fixed rotation, no damping, passing
// through other bugs), and reacts to trigger contacts with the tongue.
//
// A kind is written as
//   - its kind, kKind, which names its row of the kind table (bug_kinds.h);
//   - its start: set the fields it changes (wing-frame time, roaming box, direction-change
//     span, flags), then call StandardStart(maxHits, speed), then set what comes after the
//     first direction;
//   - its frame step: StandardFrameStep(), or its pieces TickTimers(), ChangeDirectionWhenDue()
//     and FlapWingsWhenDue() with its own steps in between;
//   - its two ability hooks, ActivateOnHitAbility() and ActivateOnKillAbility().
// A kind with its own contact handling overrides OnTriggerEnter (the lighting bug).
// Everything a bug asks of the game around it goes through its field (bug_field.h).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/bugs/bug_field.h"
#include "game/bugs/bug_kind.h"
#include "game/bugs/field_edges.h"

namespace engine {
class AudioSource;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue {

class KillEffect;

class Bug : public engine::Component {
  public:
    // Handed over by whoever lets the bug in (LetIn), before the bug starts.
    engine::Ref<BugField> field;
    // Template: the primary set of two wing frames, and the secondary (hurt, molted, lit, ...)
    // and tertiary (a boss's second damage stage) sets.
    std::vector<engine::Sprite> wingSprites;
    std::vector<engine::Sprite> wingSprites_Secondary;
    std::vector<engine::Sprite> wingSprites_Tertiary;
    // Found by name when the bug starts.
    engine::Ref<KillEffect> wingEffect;   // copied at a kill, 1 time in 10
    engine::Ref<KillEffect> legEffect;    // copied at a kill, 1 time in 10
    engine::Ref<KillEffect> smokeEffect;  // copied at every kill
    // Template: the bug's spawn is not counted (minions, bee, stinkbug), so neither is its kill.
    bool isDrone = false;
    // Template: the death sound no kind plays, and the sound of every contact (may be absent).
    engine::Ref<engine::AudioSource> deathSound;
    engine::Ref<engine::AudioSource> hitSound;

    void Update() override { StandardFrameStep(); }
    // Hits still to take before it is eaten, as its looks tell a player (a hurt bug shows it).
    int HitsLeft() const { return maxHits - hitCount; }
    // A breakable bug counts a hit; any other runs its hit ability. Then the hit sound plays.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    // Runs once, when the bug dies.
    virtual void ActivateOnKillAbility() {}
    // Runs on a hit that does not kill, and on every contact while the bug is not breakable.
    virtual void ActivateOnHitAbility() {}
    // A random velocity that keeps the bug in its roaming box.
    virtual engine::Vec2 NewDirection(float speed);

    // The standard start: the found fields, the hit counter, the timers, the breakable tag,
    // the body and its first velocity, and a random mirror of the sprite.
    void StandardStart(int kindMaxHits, float kindSpeed, bool mirror = true);
    void StandardFrameStep();
    void TickTimers();
    // When bugShake has run out: a new direction, and a fresh bugShake.
    void ChangeDirectionWhenDue();
    // bugShake = a random real from shakeMin to shakeMax, divided by 100.
    void DrawBugShake();
    void FlapWingsWhenDue();

    void FindEffects();
    // Counts a hit; at maxHits the bug dies.
    void HandleHits();
    // Shows the next wing frame of the current set.
    void LoadSprite();
    void MirrorSpriteAtRandom();

    // Direction helpers (f = the power-up controller's bugSpeed): the velocity that reaches the
    // point in one second, with a random jitter scaled by f and speed; and (f·x·speed, f·y·speed).
    engine::Vec2 TowardsThisPoint(float x, float y, float speed);
    engine::Vec2 Vector2DirectionWithSpeed(float x, float y, float speed) const;
    // A copy of a template at a point, flying in this bug's field.
    engine::Entity* LetIn(const engine::Prefab& bugTemplate, engine::Vec3 at) const;
    // Spawn points for what a bug lets in: the left, right or top edge (logged).
    engine::Vec2 RandomSpawnLocation();
    engine::Vec2 RandomSpawn_LR_Only();
    // −1 right of the field's middle, else +1.
    float TowardsCenter() const;
    float BugSpeedFactor() const;
    engine::Vec2 BodyPosition() const;

    // The abilities' effects, through the field.
    // The sound key of the kind (its row of the kind table).
    void PlayBugSound(BugKind kind) const;
    void ShakeCamera(float duration, float shakeFactor) const;
    void SwitchOn(PowerUp mode) const;

    float wingFlapStart = 0.05f;  // seconds per wing frame
    float bugShake = 0;           // seconds to the next change of direction
    float wingFlap = 0;           // seconds to the next wing frame
    // The span bugShake is drawn from, in hundredths of a second: 1 to 50 for most kinds, 50 to
    // 100 for the kinds that turn less often.
    float shakeMin = 1;
    float shakeMax = 50;
    float speed = 1;
    int maxHits = 1;
    int hitCount = 0;
    int spriteIndex = 0;
    bool isBreakable = false;
    bool useSecondary = false;
    bool useTertiary = false;  // wins over useSecondary
    // The roaming box.
    float xRangeMin = field::kRoamLeft;
    float xRangeMax = field::kRoamRight;
    float yRangeMin = field::kRoamBottom;
    float yRangeMax = field::kRoamTop;
    engine::RigidBody* rB2D = nullptr;  // the own entity's body

  private:
    // The point, with its edge logged ("Spawn from Left", "... Right", "... Top").
    engine::Vec2 Logged(field::EdgePoint point) const;
    void CopyEffect(const KillEffect* effect, engine::Vec3 at);

    engine::SpriteRenderer* renderer_ = nullptr;  // the own entity's, once a wing beat wants it
};

}  // namespace snaptongue
