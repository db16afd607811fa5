#pragma once
// A delayed fade-in for the text (or, without one, the image) of its own object: invisible
// from the scene's start, then back to its authored alpha at one alpha unit per second once
// the delay has run out.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class TextImageDelay : public engine::Component {
  public:
    float delayDuration = 0;  // seconds; counts down
    engine::Ref<engine::UIText> thisText;
    engine::Ref<engine::UIImage> thisImage;
    float startingAlpha = 1;
    bool isImage = false;

    void Start() override;
    void Update() override;

  private:
    float& Alpha() const;
};

}  // namespace snaptongue
