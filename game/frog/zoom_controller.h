#pragma once
// Opens a play scene on its HUD: the frog canvas the scene is authored with gives way to the
// HUD as soon as the scene starts.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class UIImage;
}  // namespace engine

namespace snaptongue {

class ZoomController : public engine::Component {
  public:
    engine::Ref<engine::Canvas> frogCanvas;
    engine::Ref<engine::Canvas> HUD;
    engine::Ref<engine::UIImage> eyes;

    void Start() override;

    void ZoomInEffect();
};

}  // namespace snaptongue
