#pragma once
// The splash: half a second of fade from black, a second and a half of the picture, half a
// second of fade to black, then "Start" at 2.5 s whatever the frame rate.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class LevelManager;

class Loadscreen : public engine::Component {
  public:
    float fadeValue = 0;                     // seconds left
    engine::Ref<LevelManager> levelManager;  // looked up when the scene starts
    engine::Ref<engine::UIImage> blackBox;   // the overlay whose alpha is animated
    float timerDuration = 0;
    float fadeIn = 0;  // the opening fade's alpha

    void Start() override;
    void Update() override;

  private:
    void SetAlpha(float alpha);
};

}  // namespace snaptongue
