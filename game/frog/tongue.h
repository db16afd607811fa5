#pragma once
// The frog's tongue: a release of the finger becomes a throw. It turns toward the touch,
// stretches out over a set time, holds, and pulls back in; a contact while it stretches stops
// the stretch and pulls it back from the length reached. A new throw is accepted only at rest.
// The course itself is the pure rule of tongue_rule.h; the component reads the input and
// applies the rule to its entity: rotation, scale, collider and sound.
//
// Its entity carries a kinematic RigidBody and a PolygonCollider lying along the local up axis;
// the local scale is (thickness factor, length factor, 1), so a length factor of 1 is the
// authored length. The base point is the anchored position of the entity's RectTransform (or
// its world position when it has none); the limit markers are RectTransforms whose anchored
// positions are world points. All of them are projected to the screen through `cam`.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/frog/tongue_aim.h"
#include "game/frog/tongue_rule.h"

namespace engine {
class Camera;
class PolygonCollider;
class RectTransform;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class AudioSoundFX;
class PowerUpController;

class Tongue : public engine::Component {
  public:
    using ETongueState = snaptongue::ETongueState;

    // Length factor of every throw of the throw method.
    static constexpr float kPullDistancePercent = 1.4f;
    // A tap's length factor is the tap's distance over the screen's height above the base,
    // times this (the single-precision 1.1).
    static constexpr float kTapReach = 1.1f;

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<PowerUpController> powerUpController;
    engine::Ref<engine::Camera> cam;
    // Top edge of the aiming box (throw method); lowest valid tap height (tap method).
    engine::Ref<engine::RectTransform> tonguePullHeightLimit;
    // Left edge (x) and bottom edge (y) of the aiming box.
    engine::Ref<engine::RectTransform> tonguePullLeftLimit;
    // Right edge (x) of the aiming box.
    engine::Ref<engine::RectTransform> tonguePullRightLimit;
    engine::Ref<AudioSoundFX> audioSoundFX;
    // The authored timings, in seconds at speed factor 1: the rule's defaults (TongueTiming).
    static constexpr float kRecoilSeconds = TongueTiming{}.recoilDurationStart;
    static constexpr float kShootSeconds = TongueTiming{}.shootDurationStart;
    static constexpr float kWaitSeconds = TongueTiming{}.waitTime;

    // Seconds at speed factor 1; all three must be positive.
    float recoilDurationStart = kRecoilSeconds;
    float shootDurationStart = kShootSeconds;
    float waitTime = kWaitSeconds;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // On the frame the finger is released: true when a throw started.
    bool ThrowTongue();
    bool IsTongueRecoiled() const { return motion.tongueState == ETongueState::still; }
    // The current touch lies in the valid area of the active input method.
    bool IsScreenInputValid() const;
    // The aim angle toward the current touch, in degrees; kept as the last aim.
    float GetPullAngle();
    // Reads the input method from the save record, as the tongue does when it starts (the
    // timer mode plays with the method saved).
    void LoadInputMethod();
    // The method a play controller plays with, handed over as it starts (it saves it too, as
    // the player's method): the throw method, or the tap method.
    void UseInputMethod(bool throwMethod) { pull_back_tongue_method = throwMethod; }

    ETongueState TongueState() const { return motion.tongueState; }
    // The clocks of the stretch and of the recoil, in seconds.
    float ShootClock() const { return motion.shootDurationTimer; }
    float RecoilClock() const { return motion.recoilDurationRemaining; }
    const TongueMotion& Motion() const { return motion; }
    TongueTiming Timing() const { return {shootDurationStart, waitTime, recoilDurationStart}; }
    // On the screen: the point the tongue is thrown from, and the limit markers.
    engine::Vec2 BasePoint() const;
    AimLimits Limits() const;

  private:
    bool Pull();
    bool ClickPosition();
    void Aim(float theta);
    void StartShooting(float distancePercent);
    void SetLength(float thickness, float length);
    float SpeedFactor() const;
    float ThicknessFactor() const;
    engine::Vec2 ScreenPointOf(const engine::RectTransform* marker) const;

    bool pull_back_tongue_method = true;
    TongueMotion motion;
    float rotateAngle = 0;
    float dX = 0;
    float dY = 0;
    float pixelDistance = 0;
    engine::Vec3 angle;
    engine::PolygonCollider* tongueCollider = nullptr;  // on the own entity
};

}  // namespace snaptongue
