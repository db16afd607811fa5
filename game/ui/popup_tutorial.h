#pragma once
// The tutorial's start popup: shown as authored; its start button begins the tutorial and the
// popup goes a moment later.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace snaptongue {

class Popup_Tutorial : public engine::Component {
  public:
    static constexpr float kHideDelaySeconds = 0.1f;

    engine::Ref<engine::Canvas> thisCanvas;
    // The tutorial's play controller; it implements TutorialStart.
    engine::Ref<engine::Component> gameManager_Tutorial;

    void RemovePopup();

  private:
    engine::Routine HideAfterDelay();
};

}  // namespace snaptongue
