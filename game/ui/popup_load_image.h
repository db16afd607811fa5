#pragma once
// The spinning loading image shown while a scene loads.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
class UIImage;
}  // namespace engine

namespace snaptongue {

class Popup_LoadImage : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 150;

    engine::Ref<engine::Canvas> notificationCanvas;
    engine::Ref<engine::UIImage> loadImage;

    void Awake() override;

    void ActivateCanvas();
    void RemovePopup();

  private:
    engine::Routine Spin();
    bool CanvasShown() const;
};

}  // namespace snaptongue
