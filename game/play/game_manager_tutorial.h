#pragma once
// The play controller of the three tutorials: one regular bug against eleven throws, a start
// popup, a finger that shows how to aim with a hint line, and a win that marks the tutorial
// complete. A tutorial cannot be lost: when the throws run out the count starts over.
//
// `mode` picks the tutorial: "campaign" and "hangry throw" count their throws and aim with the
// arrow; "hangry tap" taps without counting. Its stars live in the save record's slot 0.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/play/game_manager.h"
#include "game/ui/tutorial_start.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace snaptongue {

class AimerAnimation;

class GameManager_Tutorial : public GameManager, public TutorialStart {
  public:
    static constexpr const char* kAimHint = "Move your finger across the nose to aim";
    static constexpr const char* kTapHint = "Tap Anywhere";
    static constexpr const char* kReleaseHint = "Release to throw!";
    static constexpr float kPointerDelaySeconds = 0.5f;
    static constexpr float kPointerSwing = 150;  // UI units either side of the centre

    enum class PlayState { waiting, playing, won };

    engine::Ref<engine::Camera> cam;
    engine::Ref<AimerAnimation> aimerAnimation;
    engine::Ref<engine::UIImage> fingerPointer;
    engine::Ref<engine::UIText> tutorialText;
    engine::Ref<engine::Canvas> tutorialCanvas;  // the start popup's; input waits while it shows
    std::string mode = "campaign";

    void Start() override;
    void Update() override;
    void StartGame() override;

    PlayState State() const;
    int StarsWon() const;

  protected:
    // The tapping tutorial does not count its throws.
    bool CountsThrows() const override { return mode == "campaign" || mode == "hangry throw"; }
    void LevelWon() override;
    // No loss in a tutorial: the count starts over.
    void OutOfThrows() override { tongueAttempts = 0; }
    void AnimatePointer4Tutorial();
    void MovePointer4Tutorial();

  private:
    void ResetGameLevel();
    void LoadBugsIntoScene();
    void CheckForFingerInput();
    void QueuePointer();
    engine::Routine RefreshDisplay();
    engine::Routine TurnOnTutorialPointer();

    engine::Ref<engine::RectTransform> fingerRect;
    bool showTutorialPointer = false;
    bool pointerMovingRight = true;
    bool pointerMovingDown = false;
    bool queuedToTurnOnPointer = false;
    bool stopPointerRoutine = false;
};

}  // namespace snaptongue
