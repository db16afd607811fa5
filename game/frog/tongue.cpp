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
namespace {

// The tap method's reach grows with the tap's distance; the factor is the single-precision 1.1.
constexpr float kTapReach = 1.1f;

}  // namespace

void Tongue::Start() {
    tongueCollider = GetComponent<engine::PolygonCollider>();
    shootDurationTimer = 0;
    rotateAngle = 0;
    recoilDurationRemaining = recoilDurationStart;
    tongueState = ETongueState::still;
    SetLength(ThicknessFactor(), 0);
    LoadInputMethod();
}

void Tongue::LoadInputMethod() {
    pull_back_tongue_method = accessSaveData->GetClickMethod();
}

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
    shootMultiplier = SpeedFactor();
    const float thickness = ThicknessFactor();
    const float dt = DeltaTime();
    const float stretchTime = shootDurationStart / shootMultiplier;

    switch (tongueState) {
        case ETongueState::shooting:
            shootDurationTimer += dt;
            if (shootDurationTimer >= stretchTime) {
                tongueShoot = shootDistancePercent;
                if (shootDurationTimer > stretchTime + waitTime / shootMultiplier) {
                    tongueState = ETongueState::recoiling;
                    shootDurationTimer = 0;
                }
            } else {
                tongueShoot = shootDistancePercent * shootDurationTimer / stretchTime;
            }
            SetLength(thickness, tongueShoot);
            break;
        case ETongueState::recoiling:
            // The recoil clock keeps the length it was given at the end of the last recoil, so
            // a recoil under another speed factor starts scaled by their ratio.
            recoilDurationRemaining -= dt;
            if (recoilDurationRemaining <= 0) {
                recoilDurationRemaining = recoilDurationStart / shootMultiplier;
                tongueState = ETongueState::still;
                tongueRecoil = 0;
            } else {
                tongueRecoil = recoilDurationRemaining / (recoilDurationStart / shootMultiplier) *
                               shootDistancePercent;
            }
            SetLength(thickness, tongueRecoil);
            break;
        case ETongueState::still:
            break;
    }
}

void Tongue::OnTriggerEnter(engine::Collider& /*other*/) {
    // Whatever touched the tongue, it pulls back from the length reached; while it recoils it
    // ignores contacts (the bugs still take theirs).
    if (tongueState == ETongueState::recoiling) return;
    shootDurationTimer = 0;
    tongueState = ETongueState::recoiling;
    shootDistancePercent = tongueShoot;
    // Solid, it sweeps up nothing more on its way back.
    if (tongueCollider) tongueCollider->SetTrigger(false);
}

bool Tongue::ThrowTongue() {
    if (tongueState != ETongueState::still) return false;
    return pull_back_tongue_method ? Pull() : ClickPosition();
}

bool Tongue::Pull() {
    if (!IsScreenInputValid()) return false;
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
    StartShooting(static_cast<float>(distance / reachHeight * static_cast<double>(kTapReach)));
    return true;
}

void Tongue::Aim(float theta) {
    angle = {0, 0, theta};
    transform().SetRotation(angle.z);
}

void Tongue::StartShooting(float distancePercent) {
    tongueState = ETongueState::shooting;
    shootDistancePercent = distancePercent;
    // Starts below the stretch's end by the throw's own share, so a throw of factor p takes
    // p times the base duration to reach full length.
    shootDurationTimer = shootDurationStart - shootDurationStart * distancePercent;
    if (tongueCollider) tongueCollider->SetTrigger(true);
    if (audioSoundFX) audioSoundFX->PlayTongueFX();
}

float Tongue::GetPullAngle() {
    rotateAngle = AimAngle(BasePoint(), input().PointerPosition());
    return rotateAngle;
}

bool Tongue::IsScreenInputValid() const {
    const AimLimits limits{ScreenPointOf(tonguePullHeightLimit.get()),
                           ScreenPointOf(tonguePullLeftLimit.get()),
                           ScreenPointOf(tonguePullRightLimit.get())};
    return IsTouchValid(pull_back_tongue_method, input().PointerPosition(), limits);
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
