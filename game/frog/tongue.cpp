/*
 * Turns a released touch into a tongue throw and plays it out frame by frame. ThrowTongue picks
 * one of two input methods; each validates the touch, aims the entity and hands a length factor to
 * StartShooting. From then on Update advances `motion` through StepTongue and writes the resulting
 * length into the local scale, while a trigger contact switches `motion` to recoiling early.
 * `motion` is the shared state: the rule functions return a new value and the component stores it
 * whole.
 */
#include "game/frog/tongue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/uikit/rect_transform.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue_aim.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void Tongue::Start() {
    tongueCollider = GetComponent<engine::PolygonCollider>();
    motion = RestingTongue(Timing());
    rotateAngle = 0;
    SetLength(ThicknessFactor(), 0);
    LoadInputMethod();
}

void Tongue::LoadInputMethod() {
    pull_back_tongue_method = accessSaveData->GetClickMethod();
}

// The rule divides its durations by this factor, so it must stay above zero; a factor of 2 halves
// the stretch time.
float Tongue::SpeedFactor() const {
    return powerUpController ? powerUpController->tongueSpeed : 1.0f;
}

float Tongue::ThicknessFactor() const {
    return powerUpController ? powerUpController->Swollen : 1.0f;
}

void Tongue::SetLength(float thickness, float length) {
    // A long throw's clock starts below zero; a negative scale would draw the tongue, and reach
    // its collider, backwards behind the frog. It shows nothing until the clock passes zero,
    // with the same timing.
    transform().SetLocalScale({thickness, std::max(0.0f, length), 1});
}

void Tongue::Update() {
    const TongueFrame frame = StepTongue(motion, Timing(), SpeedFactor(), DeltaTime());
    motion = frame.motion;
    // At rest the step returns no length and the scale is left alone. The step that ends a recoil
    // still returns 0, so the tongue is already hidden by then.
    if (frame.length) SetLength(ThicknessFactor(), *frame.length);
}

void Tongue::OnTriggerEnter(engine::Collider& /*other*/) {
    if (motion.tongueState == ETongueState::recoiling) return;
    motion = RecoilOnContact(motion);
    // Solid, it sweeps up nothing more on its way back.
    if (tongueCollider) tongueCollider->SetTrigger(false);
}

bool Tongue::ThrowTongue() {
    if (motion.tongueState != ETongueState::still) return false;
    return pull_back_tongue_method ? Pull() : ClickPosition();
}

bool Tongue::Pull() {
    if (!IsScreenInputValid()) return false;
    // Aiming happens once per throw, after the validity check, so a rejected touch leaves the
    // rotation and the last aim unchanged.
    Aim(GetPullAngle());
    StartShooting(kPullDistancePercent);
    return true;
}

bool Tongue::ClickPosition() {
    if (!IsScreenInputValid()) return false;
    Aim(GetPullAngle());
    const engine::Vec2 base = BasePoint();
    const engine::Vec2 touch = input().PointerPosition();
    dX = base.x - touch.x;
    dY = touch.y;  // the touch's height above the screen's bottom edge, not above the base
    pixelDistance = dX * dX + dY * dY;
    const double distance = std::sqrt(static_cast<double>(pixelDistance));
    const float reachHeight = engine().ScreenSize().y - base.y;
    // With the base at (400, 200), a screen 1000 high and a touch at (700, 400), dX is -300 and dY
    // 400, so the distance is 500; over a reach height of 800, times 1.1, the length factor is
    // 0.6875. The base must lie below the screen's top edge to keep the divisor positive.
    StartShooting(static_cast<float>(distance / reachHeight * static_cast<double>(kTapReach)));
    return true;
}

void Tongue::Aim(float theta) {
    angle = {0, 0, theta};
    transform().SetRotation(angle.z);
}

void Tongue::StartShooting(float distancePercent) {
    motion = StartThrow(motion, Timing(), distancePercent);
    // A contact leaves the collider solid, so each throw has to make it a trigger again before
    // OnTriggerEnter can report the next one.
    if (tongueCollider) tongueCollider->SetTrigger(true);
    if (audioSoundFX) audioSoundFX->PlayTongueFX();
}

float Tongue::GetPullAngle() {
    rotateAngle = AimAngle(BasePoint(), input().PointerPosition());
    return rotateAngle;
}

bool Tongue::IsScreenInputValid() const {
    return IsTouchValid(pull_back_tongue_method, input().PointerPosition(), Limits());
}

// Projected afresh at each call, so the limits follow the camera and the markers. `cam` and all
// three markers must be set, even for the tap method, which compares only the height.
AimLimits Tongue::Limits() const {
    return {ScreenPointOf(tonguePullHeightLimit.get()), ScreenPointOf(tonguePullLeftLimit.get()),
            ScreenPointOf(tonguePullRightLimit.get())};
}

engine::Vec2 Tongue::ScreenPointOf(const engine::RectTransform* marker) const {
    const engine::Vec2 world = marker->anchoredPosition;
    return cam->WorldToScreenPoint({world.x, world.y, 0}).xy();
}

engine::Vec2 Tongue::BasePoint() const {
    if (const auto* rect = GetComponent<engine::RectTransform>()) return ScreenPointOf(rect);
    const engine::Vec3 world = transform().Position();
    return cam->WorldToScreenPoint({world.x, world.y, 0}).xy();
}

}  // namespace snaptongue
