#pragma once
// The three power-up modes of a play scene and the factors they change. Each mode runs for
// 7 seconds from its last start, with a pulsing image that fades over its last second. The
// tongue and the bugs read the factors whenever they need them; nothing is pushed to them.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class PowerUpController : public engine::Component {
  public:
    static constexpr float kHangryTongueSpeed = 3;
    static constexpr float kSwollenSize = 2;
    static constexpr float kFreezeBugSpeed = 0.1f;

    // The factors; whatever the scene sets is overwritten at start.
    float tongueSpeed = 1;  // Hangry: divides the tongue's times
    float Swollen = 1;      // Swollen: the tongue's thickness
    float bugSpeed = 1;     // Freeze: scales the bugs' velocities

    engine::Ref<engine::UIImage> effectFreeze;
    engine::Ref<engine::UIImage> effectHangry;
    engine::Ref<engine::UIImage> effectSwollen;

    void Start() override;
    void Update() override;

    // Each setter turns its mode on (again) for a full run with its image fully visible.
    void SetTongueSpeed(float speed);
    void SetSwollen(float size);
    void SetBugSpeed(float speed);
    void SetTongueSpeed() { SetTongueSpeed(kHangryTongueSpeed); }
    void SetSwollen() { SetSwollen(kSwollenSize); }
    void SetBugSpeed() { SetBugSpeed(kFreezeBugSpeed); }

    // Seconds left of each mode (the full length while it is off).
    struct ModeClocks {
        float tongueSpeed = 0;
        float swollen = 0;
        float bugSpeed = 0;
    };
    ModeClocks Clocks() const { return {tongueSpeed_timer, Swollen_timer, bugSpeed_timer}; }

  private:
    void CheckAttribute(bool& isOn, float& timer, float& factor, engine::UIImage* image,
                        const engine::Color& color);

    engine::Color freezeColor;
    engine::Color hangryColor;
    engine::Color tongueColor;
    float tongueSpeed_timer = 0;
    float Swollen_timer = 0;
    float bugSpeed_timer = 0;
    bool isTongueSpeedOn = false;
    bool isSwollenOn = false;
    bool isBugSpeedOn = false;
    float resetTimerDuration = 7;
    // One pulse shared by the three images; it advances once per running mode per frame.
    float effectTransformSize = 0;
    bool effectGrowing = true;
    float scaleX = 1;
    float scaleY = 1;
};

}  // namespace snaptongue
