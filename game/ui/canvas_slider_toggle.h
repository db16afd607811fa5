#pragma once
// The arrow-button drawer: one button opens the sliding panel and closes it again, turning
// its arrow to point the way the drawer will move next.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/ui/canvas_slider.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class CanvasSlider_Toggle : public CanvasSlider {
  public:
    engine::Ref<engine::UIImage> arrowImage;
    bool canvasOut = false;  // the drawer starts closed
    engine::Vec3 angle;      // the arrow's Euler angles in degrees

    void ArrowButton();
};

}  // namespace snaptongue
