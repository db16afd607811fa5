#pragma once
// The boss banner: shows a boss's name, plays the alert, shakes the camera a moment later
// and removes itself after three seconds. A new banner restarts both timers.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
class UIText;
}  // namespace engine

namespace snaptongue {

class AudioSoundFX;
class CameraController;

class Popup_BossFight : public engine::Component {
  public:
    static constexpr float kShakeDelay = 0.25f;
    static constexpr float kShakeDuration = 3.0f;
    static constexpr float kShakeFactor = 0.2f;
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<engine::Canvas> notificationCanvas;
    engine::Ref<engine::UIText> notificationText;
    engine::Ref<CameraController> cameraController;
    engine::Ref<AudioSoundFX> audioSoundFX;

    void Awake() override;

    void SetMessage(const std::string& textIn);
    void RemovePopup();

    bool IsShown() const;

  private:
    engine::Routine ShakeAfter1();
    engine::Routine RemoveAfter3();
};

}  // namespace snaptongue
