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
#include "game/play/tutorial_start.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace snaptongue {

class AimerAnimation;
class StarScoreDisplayer;

class GameManager_Tutorial : public GameManager, public TutorialStart {
  public:
    static constexpr const char* kAimHint = "Move your finger across the nose to aim";
    static constexpr const char* kTapHint = "Tap Anywhere";
    static constexpr const char* kReleaseHint = "Release to throw!";
    static constexpr float kPointerDelaySeconds = 0.5f;
    static constexpr float kPointerSwing = 150;  // UI units either side of the centre

    enum class PlayState { waiting, playing, won };

    engine::Ref<StarScoreDisplayer> starScoreDisplayer;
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
    int TongueAttempts() const { return tongueAttempts; }
    int Allowance() const { return originalStartingTongueAttempts; }
    int StarsWon() const;

  protected:
    void AnimatePointer4Tutorial();
    void MovePointer4Tutorial();

  private:
    bool CountsThrows() const { return mode == "campaign" || mode == "hangry throw"; }
    void ResetGameLevel();
    void LoadBugsIntoScene();
    void CheckForFingerInput();
    void QueuePointer();
    void CheckForLevelOver();
    void WinTutorial();
    int StarsForThrows() const;
    engine::Routine RefreshDisplay();
    engine::Routine TurnOnTutorialPointer();

    engine::Ref<engine::RectTransform> fingerRect;
    bool showTutorialPointer = false;
    bool pointerMovingRight = true;
    bool pointerMovingDown = false;
    int tongueAttempts = 0;
    int bonusTongueAttempts = 0;
    int originalStartingTongueAttempts = 0;
    int score_3star = 0;
    int score_2star = 0;
    int lessThanTotal_3star = 0;
    int lessThanTotal_2star = 0;
    int newStarBankCount = 0;
    bool queuedToTurnOnPointer = false;
    bool stopPointerRoutine = false;
};

}  // namespace snaptongue
