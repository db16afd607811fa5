#include "game/play/game_manager_hangry.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/timer.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/campaign_rules.h"
#include "game/play/hangry_rules.h"
#include "game/progress/access_save_data.h"
#include "game/services/analytics.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/background_controller.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/wave_score_displayer.h"

namespace snaptongue {
namespace {

using Mode = BackgroundController::EDayNightMode;

constexpr int kOpeningBugs = 3;
constexpr float kOpeningSecondsPerKill = 1.0f;
constexpr int kNewBestStars = 3;
// The timer mode is never played at night.
constexpr Mode kModeOfDraw[] = {Mode::day, Mode::sunset, Mode::sunrise};

}  // namespace

void GameManager_Hangry::Start() {
    maxNumBugsAllowed = kOpeningBugs;
    hangryTimerAdd = kOpeningSecondsPerKill;
    // The input method stays as saved.
    ShowHideAimer();
    TurnOFFMusic();
    gameStarted = false;
    timer->Reset(kStartSeconds);
    bugStats->Reset();
    BackgroundLoad();
    // Two regular bugs and a gold one, all in this frame.
    for (int i = 0; i < maxNumBugsAllowed - 1; ++i) LetIn({BugKind::Regular});
    LetIn({BugKind::Gold});
    if (audioSoundFX) audioSoundFX->PlayStartFX();
    gameStarted = true;
}

void GameManager_Hangry::BackgroundLoad() {
    // Scenery only, so the time of day comes from the decoration stream.
    const Mode mode = kModeOfDraw[DecorationRandom().RandomInt(1, 3) - 1];
    if (backgroundController)
        backgroundController->LoadImage(accessSaveData->GetHangryBiome(), mode);
}

void GameManager_Hangry::Update() {
    if (!gameStarted) return;
    // A card over the field takes the pointer: the clock stands while the player reads it.
    timer->enabled = !CardUp();
    // Throws are neither counted nor limited here.
    ReadFingerInput();
    RefreshCorners();
    CheckForLevelOver();
}

bool GameManager_Hangry::CardUp() const {
    const CanvasSlider* card = popupBeastiary ? popupBeastiary->canvasSlider.get() : nullptr;
    return (card && card->IsVisible()) || (notificationPopUp && notificationPopUp->IsShown());
}

void GameManager_Hangry::RefreshCorners() {
    if (leftCornerText) leftCornerText->text = std::to_string(bugStats->GetBugsKilled());
    // Whole seconds, rounded to the nearest; the last half second before the end shows 0.
    if (rightCornerText) rightCornerText->text = std::to_string(std::lround(timer->timeLeft));
}

void GameManager_Hangry::SpawnNewBug() {
    // The total is read afresh: the extra bug counts before the replacement is chosen.
    if (AddsABugAt(bugStats->GetTotalBugsSpawned())) {
        maxNumBugsAllowed += 1;
        SpawnRandomNormalBug();
    }
    switch (ReplacementAt(bugStats->GetTotalBugsSpawned())) {
        case HangrySpawn::Boss:
            SpawnBossBug();
            break;
        case HangrySpawn::PowerUp:
            SpawnRandomPowerupBug();
            break;
        case HangrySpawn::Strong:
            SpawnRandomStrongBug();
            break;
        case HangrySpawn::Normal:
            SpawnRandomNormalBug();
            break;
        case HangrySpawn::Moth:
            SpawnRandomMoth();
            break;
    }
    AddAppropriateSecondsToTimer();
}

void GameManager_Hangry::AddAppropriateSecondsToTimer() {
    hangryTimerAdd = SecondsPerKill(maxNumBugsAllowed);
    timer->AddSeconds(hangryTimerAdd);
}

void GameManager_Hangry::SpawnBossBug() {
    // The boss of the saved biome; another biome number has none.
    if (const auto boss = BossOfBiome(accessSaveData->GetHangryBiome())) LetIn({*boss});
}

void GameManager_Hangry::SpawnRandomPowerupBug() {
    switch (GameplayRandom().RandomInt(1, 4)) {
        case 1:
        case 2:
            LetIn({BugKind::Hangry});
            break;
        case 3:
            LetIn({BugKind::Freeze});
            break;
        default:
            LetIn({BugKind::Gold, BugKind::Bee});  // the bee follows, uncounted
            break;
    }
}

void GameManager_Hangry::SpawnRandomStrongBug() {
    const int draw = GameplayRandom().RandomInt(1, 10);
    if (draw <= 3) {
        LetIn({BugKind::Horsefly});
    } else if (draw <= 6) {
        LetIn({BugKind::Deerfly});
    } else if (draw <= 9) {
        LetIn({BugKind::Ladybug});
    } else {
        LetIn({BugKind::Horsefly, BugKind::Stinkbug});  // the stinkbug follows, uncounted
    }
}

void GameManager_Hangry::SpawnRandomMoth() {
    constexpr BugKind kMoths[] = {BugKind::ClownMoth, BugKind::TarvelMoth, BugKind::ImperialMoth};
    LetIn({kMoths[GameplayRandom().RandomInt(1, 3) - 1]});
}

void GameManager_Hangry::SpawnRandomNormalBug() {
    constexpr BugKind kNormal[] = {BugKind::Regular, BugKind::Gnat, BugKind::Mosquito};
    LetIn({kNormal[GameplayRandom().RandomInt(1, 3) - 1]});
}

void GameManager_Hangry::CheckForLevelOver() {
    // The clock keeps running below zero; the ending clears gameStarted, so this runs once.
    if (timer->timeLeft > 0) return;
    gameOver = true;
    if (audioSoundFX) audioSoundFX->PlaySummaryScreenSound();
    const int killed = bugStats->GetBugsKilled();
    result = killed;
    if (waveScoreDisplayer) waveScoreDisplayer->LoadNewScore(killed);
    if (dailyChallenge) {
        StartRoutine(PlayStarsAfter1(0));
        Win_Level("Daily Challenge");
        return;
    }
    newHighScore = killed > accessSaveData->GetHighestHangryWave();
    // The game's kills and a new best are one change.
    accessSaveData->ChangeTogether([&] {
        // Every timer game adds to the lifetime kill count.
        accessSaveData->IncrementBugKills(killed);
        if (newHighScore) accessSaveData->SetHighestHangryWave(killed);
    });
    if (auto* analytics = FindObjectOfType<Analytics>()) {
        analytics->CustomEvent("Timer Game",
                               {{"Current Level", currentLevel}, {"Bugs Killed", killed}});
    }
    if (newHighScore) {
        StartRoutine(PlayStarsAfter1(kNewBestStars));
        Win_Level("New High Score");
    } else {
        StartRoutine(PlayStarsAfter1(0));
        Fail_Level("Not your best");
    }
    if (leaderBoardManager) {
        leaderBoardManager->PostToLeaderBoard("timer", accessSaveData->GetHighestHangryWave());
    }
    if (achievementUpdater) achievementUpdater->CheckForNewAchievements_Hangry();
}

GameManager_Hangry::PlayState GameManager_Hangry::State() const {
    if (!gameOver) return PlayState::playing;
    return newHighScore ? PlayState::won : PlayState::lost;
}

}  // namespace snaptongue
