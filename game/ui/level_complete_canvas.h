#pragma once
// The level-complete panel: waits far above the screen and drops in with "Score", "Nope" or
// another text when a level ends. The component sits on the panel's UI element.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class UIText;
}  // namespace engine

namespace snaptongue {

class LevelCompleteCanvas : public engine::Component {
  public:
    static constexpr float kDropRate = 12;  // k of the smoothing step
    // Far above the screen: this many canvas heights.
    static constexpr float kRestScreenHeights = 2;

    engine::Ref<engine::Canvas> completeCanvas;
    engine::Ref<engine::UIText> win_lose_text;

    void Awake() override;
    void Update() override;

    void ActivateCompletionCanvas(const std::string& display);
    void ExitCompletionCanvas();

    float StartingPosition() const { return startingPosition; }
    float LerpToPosition() const { return lerpToPosition; }

  private:
    float startingPosition = 0;
    float lerpToPosition = 0;
};

}  // namespace snaptongue
