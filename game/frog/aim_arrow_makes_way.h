#pragma once
// The aim arrow and its bubble stand over the frog's mouth, drawn over the world: left in
// place, they would hide the first two tongue lengths of a throw (a quarter of a second of
// it). While the tongue is out they turn clear, and come back once it is in. Only their colour
// changes: whether they are enabled, which the play controllers decide and read, stays theirs.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class Tongue;

class AimArrowMakesWay : public engine::Component {
  public:
    engine::Ref<Tongue> tongue;
    engine::Ref<engine::UIImage> arrow;
    engine::Ref<engine::UIImage> bubble;

    void Start() override;
    void Update() override;

  private:
    float arrowAlpha_ = 1;  // as authored
    float bubbleAlpha_ = 1;
};

}  // namespace snaptongue
