#pragma once
// Shows where the keyboard and pad focus is: a frame drawn around the focused button, over
// everything but the loading image, while the keys are in use (engine/uikit/ui_focus.h). Its
// canvas has no scaler, so its units are screen pixels.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

namespace snaptongue {

class FocusFrame : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> frame;  // on its own canvas; its children draw the edges
    float margin = 8;                          // pixels around the button

    FocusFrame() { updateWhilePaused = true; }
    void Update() override;
};

}  // namespace snaptongue
