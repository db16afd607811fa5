#pragma once
// A sliding panel (bank, achievements, rewards, bestiary). The component sits on the panel's
// UI element and moves its anchored position: vertically when slideFromTop, otherwise
// horizontally. At rest it is where it was authored (startFromRightHere) or far off-screen.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace snaptongue {

class PopupTurns;

class CanvasSlider : public engine::Component {
  public:
    // Far off-screen: this many canvas sizes above (or to the right).
    static constexpr float kRestScreenHeights = 1.5f;
    // The size the rest place is reckoned from: the canvas's, or the screen's without one.
    static engine::Vec2 RestArea(const engine::Canvas* canvas, engine::Vec2 screen);
    static constexpr float kSlideRate = 10;  // k of the smoothing step

    engine::Ref<engine::Canvas> thisCanvas;  // replaced at start by the panel's own canvas
    bool slideFromTop = false;
    bool startFromRightHere = false;
    // A popup's panel takes its turn with the scene's other popups; a drawer has none.
    engine::Ref<PopupTurns> popupTurns;

    // The rest place is taken when the scene is built, before any start can ask the panel in.
    void Awake() override;
    void Update() override;

    void ActivateCanvas();
    void ExitCanvas();
    bool IsVisible() const { return isVisible; }
    // On its way in or in place, as against resting or on its way out.
    bool IsComingIn() const { return lerpToPosition != startingPosition; }

    float StartingPosition() const { return startingPosition; }
    float LerpToPosition() const { return lerpToPosition; }

  protected:
    float startingPosition = 0;
    float lerpToPosition = 0;
    bool isVisible = false;

    engine::Routine HideAfterExit();

  private:
    engine::RectTransform* Panel() const;
};

}  // namespace snaptongue
