#include "game/play/game_manager_tutorial.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/aimer_animation.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"
#include "game/ui/background_controller.h"

namespace snaptongue {
namespace {

constexpr float kRefreshInterval = 0.1f;
// Added to the single bug's weight of 1, this gives an allowance of 11 throws.
constexpr int kBonusThrows = 10;
constexpr int kTutorialSlot = 0;  // the save record's stars of "level 0"

// A label that is not set is skipped, so callers need no test of their own.
void SetText(engine::Ref<engine::UIText>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void GameManager_Tutorial::Start() {
    accessSaveData->SetClickMethod(true);
    fingerRect = fingerPointer ? fingerPointer->GetComponent<engine::RectTransform>() : nullptr;
    pointerMovingDown = true;
    queuedToTurnOnPointer = false;
    stopPointerRoutine = true;
    showTutorialPointer = false;
    pointerMovingRight = true;
    SetText(tutorialText, "");
    ShowHideAimer();
    ResetGameLevel();
    if (aimerAnimation) aimerAnimation->SetTutorial(true);
    StartRoutine("RefreshDisplay", RefreshDisplay());
    if (currentLevelText) currentLevelText->text = std::to_string(currentLevel);
    const bool throwMethod = mode != "hangry tap";
    if (!throwMethod && angleArrow) angleArrow->enabled = false;
    accessSaveData->SetClickMethod(throwMethod);
    tongue->UseInputMethod(throwMethod);
}

void GameManager_Tutorial::ResetGameLevel() {
    currentLevel = 0;
    bugStats->Reset();
    minTongueHits = 0;
    gameOver = true;  // until the start popup's button
    bossBugsAllSpawned = gameStarted = false;
    normalBugsAllSpawned = powerBugsAllSpawned = mothBugsAllSpawned = strongBugsAllSpawned = false;
    if (audioSoundFX) audioSoundFX->PlayStartFX();
    if (backgroundController)
        backgroundController->LoadImage(1, BackgroundController::EDayNightMode::day);
    // Must follow the resets above, since it adds the bug to the hit total and to the bug count.
    LoadBugsIntoScene();
    // Provisional: Update replaces it with the real allowance when play starts, and the display
    // does not read it before then.
    originalStartingTongueAttempts = tongueAttempts;
}

void GameManager_Tutorial::LoadBugsIntoScene() {
    // The bug's throw weight and its place in the count are entered by hand here, next to its
    // creation.
    minTongueHits += 1;
    log().Info("minTongueHits: " + std::to_string(minTongueHits));
    bugStats->UpdateBugCount(1);
    CreateBug(bug_Regular, RandomSpawnLocation());
    lessThanTotal_3star = 0;
    lessThanTotal_2star = 0;
    bonusTongueAttempts = kBonusThrows;
}

void GameManager_Tutorial::StartGame() {
    gameOver = false;
}

void GameManager_Tutorial::Update() {
    if (gameOver) {
        SetText(tutorialText, "");
        return;
    }
    CheckForFingerInput();
    if (showTutorialPointer) {
        AnimatePointer4Tutorial();
        MovePointer4Tutorial();
    } else if (fingerPointer) {
        fingerPointer->enabled = false;
    }
    if (gameStarted) {
        CheckForLevelOver();
        return;
    }
    // Play starts on the first frame after the start button; there are no families to wait for.
    StartPlay();
}

void GameManager_Tutorial::CheckForFingerInput() {
    if (tutorialCanvas && tutorialCanvas->enabled) return;
    const engine::Input& pointer = input();
    const bool down = pointer.PointerPressed() || pointer.PointerHeld();
    if (CountsThrows()) {
        if (down) {
            SetText(tutorialText, kReleaseHint);
            stopPointerRoutine = true;
            showTutorialPointer = false;
            FingerBeingPressed();
        } else if (pointer.PointerReleased()) {
            stopPointerRoutine = true;
            showTutorialPointer = false;
            Throw();
        } else {
            QueuePointer();
        }
        return;
    }
    // Tapping: a touch neither hides the finger nor changes the hint, and is not counted.
    if (down) {
        FingerBeingPressed();
    } else if (pointer.PointerReleased()) {
        Throw();
    } else {
        QueuePointer();
    }
}

void GameManager_Tutorial::QueuePointer() {
    // Called on every idle frame, so this keeps a single routine waiting. It also returns before
    // the stop flag is cleared: after a touch during the wait, the old routine still ends without
    // showing the finger, and the next idle frame starts a full new delay.
    if (queuedToTurnOnPointer || showTutorialPointer) return;
    stopPointerRoutine = false;
    StartRoutine(TurnOnTutorialPointer());
}

engine::Routine GameManager_Tutorial::TurnOnTutorialPointer() {
    log().Info("Tutorial pointer routine invoked");
    queuedToTurnOnPointer = true;
    co_await engine::WaitSeconds{kPointerDelaySeconds};
    // Cleared before the early exit below; left set, it would block QueuePointer from ever
    // starting another routine.
    queuedToTurnOnPointer = false;
    // A touch since, or the end of the tutorial, keeps the finger hidden.
    if (gameOver || stopPointerRoutine) co_return;
    log().Info("Activating tutorial POINTER with MOVE FINGER text");
    SetText(tutorialText, mode == "hangry tap" ? kTapHint : kAimHint);
    if (fingerPointer) fingerPointer->enabled = true;
    showTutorialPointer = true;
}

void GameManager_Tutorial::AnimatePointer4Tutorial() {
    if (!fingerRect) return;
    engine::Vec2& p = fingerRect->anchoredPosition;
    // An arch between the two ends, highest in the middle: 2 units across and 1 up or down a
    // frame, up on the way to the middle and down on the way out, as many steps each, so that
    // it comes back to the same height (stepping down at the middle both ways, it sank off the
    // screen within minutes).
    if (pointerMovingRight) {
        if (p.x >= kPointerSwing) {
            pointerMovingRight = false;
            return;
        }
        p.x += 2;
        p.y += p.x <= 0 ? 1 : -1;
    } else {
        if (p.x <= -kPointerSwing) {
            pointerMovingRight = true;
            return;
        }
        p.x -= 2;
        p.y += p.x >= 0 ? 1 : -1;
    }
}

void GameManager_Tutorial::MovePointer4Tutorial() {
    if (!fingerRect || !cam || !angleArrow || !angleArrow->enabled) return;
    // The arrow points from the frog's mouth to the finger as the player sees them.
    const engine::Vec2 finger = fingerRect->ScreenPivot();
    const engine::Vec3 base = cam->WorldToScreenPoint(tongue->transform().Position());
    // Both points are in screen space here. Taking off 90 degrees makes a finger straight above
    // the mouth give 0 and one straight to its right give -90.
    const double theta =
        std::atan2(double{finger.y} - base.y, double{finger.x} - base.x) * 180 / std::numbers::pi -
        90;
    angle = {0, 0, static_cast<float>(theta)};
    angleArrow->transform().SetRotation(angle.z);
}

void GameManager_Tutorial::LevelWon() {
    gameOver = true;
    // The frame step stops with the game: the finger would stay where it was, under the panel.
    showTutorialPointer = false;
    if (fingerPointer) fingerPointer->enabled = false;
    // The kills, stars, star bank and the tutorial's completion are one change.
    accessSaveData->ChangeTogether([&] {
        PayStars(kTutorialSlot);
        if (mode == "campaign") {
            accessSaveData->SetTutorialComplete_Campaign(true);
        } else if (mode == "hangry tap") {
            accessSaveData->SetTutorialComplete_Timer_Tap(true);
        } else {
            accessSaveData->SetTutorialComplete_Timer_Throw(true);
        }
    });
    Win_Level("You Are Ready!");
}

engine::Routine GameManager_Tutorial::RefreshDisplay() {
    for (;;) {
        if (leftCornerText) {
            const int k = ThrowsLeft();
            const bool shown = gameStarted ? mode == "campaign" : k > 0;
            leftCornerText->text = shown ? std::to_string(k) : std::string();
        }
        if (rightCornerText) {
            rightCornerText->text = std::to_string(mode == "campaign" ? bugStats->GetBugCount()
                                                                      : bugStats->GetBugsKilled());
        }
        co_await engine::WaitSeconds{kRefreshInterval};
    }
}

GameManager_Tutorial::PlayState GameManager_Tutorial::State() const {
    // Tested first, so a win or a wait is reported only once this flag is clear. The test for a
    // total above 0 below keeps an empty scene, with 0 of 0 eaten, from passing as won.
    if (gameStarted) return PlayState::playing;
    if (gameOver && bugStats->GetTotalBugsSpawned() > 0 &&
        bugStats->GetBugsKilled() >= bugStats->GetTotalBugsSpawned())
        return PlayState::won;
    return gameOver ? PlayState::waiting : PlayState::playing;
}

int GameManager_Tutorial::StarsWon() const {
    return State() == PlayState::won ? StarsForThrowsUsed() : 0;
}

}  // namespace snaptongue
