#pragma once
// The aiming aid: the aimer cycles through its frames while the player aims with a valid touch,
// and after three seconds without one a tap-here hint swells, shrinks and fades in and out
// until the next valid touch. In a tutorial the aimer animates all the time and the hint never
// shows.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class Tongue;

class AimerAnimation : public engine::Component {
  public:
    static constexpr float kTapHereWait = 3;

    engine::Ref<Tongue> tongue;
    engine::Ref<engine::UIImage> aimer;
    engine::Ref<engine::UIImage> tapHereImage;
    engine::Sprite stationaryAimer;
    std::vector<engine::Sprite> aimer_sprite;
    float sizeFactor = 1;  // how far the hint swells
    float timeFactor = 1;  // how slowly it pulses; positive

    // Cleared as the scene is built, so a tutorial controller that sets it in its own start
    // wins whichever starts first.
    void Awake() override { tutorialLevel = false; }
    void Start() override;
    void Update() override;

    void SetTutorial(bool setTo) { tutorialLevel = setTo; }
    bool IsHintDue() const { return showTapImage; }

  private:
    engine::Routine TapHereTimer();
    bool Aiming() const;
    void AnimateAimer();
    void PulseHint();
    void HideHint();
    void ShowStationaryAimer();

    float timeCounter = 1;  // the pulse phase, between 0.99 and 1.01
    bool timeCounterUp = false;
    int spriteCounter = 0;
    float animationTimer = 0;
    float animationStartTime = 0.05f;
    bool showTapImage = false;
    bool waitRunning = false;
    bool tutorialLevel = false;
};

}  // namespace snaptongue
