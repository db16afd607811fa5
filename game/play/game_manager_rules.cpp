#include <algorithm>

#include "game/audio/audio_sound_fx.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/campaign_rules.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_data.h"
#include "game/ui/star_score_displayer.h"

// GameManager: the throw allowance, the judging and the pay of a win, shared by the modes.

namespace snaptongue {

int GameManager::Allowance() const {
    if (gameStarted || gameOver) return originalStartingTongueAttempts;
    return minTongueHits + bonusTongueAttempts;
}

void GameManager::StartPlay() {
    gameStarted = true;
    originalStartingTongueAttempts = minTongueHits + bonusTongueAttempts;
    score_3star = originalStartingTongueAttempts - lessThanTotal_3star;
    score_2star = originalStartingTongueAttempts - lessThanTotal_2star;
}

bool GameManager::Throw() {
    if (!tongue->ThrowTongue()) return false;
    if (CountsThrows()) tongueAttempts += 1;
    return true;
}

int GameManager::ThrowsLeft() const {
    if (gameStarted) return originalStartingTongueAttempts - tongueAttempts;
    return minTongueHits + bonusTongueAttempts - tongueAttempts;
}

int GameManager::StarsForThrowsUsed() const {
    return StarsForThrows(tongueAttempts, score_3star, score_2star);
}

void GameManager::CheckForLevelOver() {
    if (!gameStarted || !tongue->IsTongueRecoiled()) return;
    if (bugStats->GetBugsKilled() >= bugStats->GetTotalBugsSpawned()) {
        LevelWon();
    } else if (originalStartingTongueAttempts - tongueAttempts <= 0) {
        OutOfThrows();
    }
}

int GameManager::PayStars(int slot) {
    if (audioSoundFX) audioSoundFX->PlaySummaryScreenSound();
    if (starScoreDisplayer) starScoreDisplayer->LoadHighScore();  // the stars before this win
    const int stars = StarsForThrowsUsed();
    // The win's kills, stars and star bank are one change: a crash keeps all of them or none.
    accessSaveData->ChangeTogether([&] {
        accessSaveData->IncrementBugKills(bugStats->GetBugsKilled());
        BankStars(slot, stars);
    });
    StartRoutine(PlayStarsAfter1(stars));
    if (starScoreDisplayer) starScoreDisplayer->LoadNewScore(stars);
    return stars;
}

void GameManager::BankStars(int slot, int stars) {
    // A level without a slot in the save record cannot keep its stars, so it banks none:
    // otherwise every replay would pay again.
    if (slot < 0 || slot >= SaveData::kLevelSlots) return;
    // A negative count (a hand-edited file) counts as none: the improvement stays within 3.
    const int saved = std::max(accessSaveData->GetStars(slot), 0);
    if (stars <= saved) return;
    // Only the improvement goes to the bank: a level pays at most 3 stars in all.
    newStarBankCount = stars - saved;
    accessSaveData->AddStarBank(newStarBankCount);
    accessSaveData->SetStars(slot, stars);
}

}  // namespace snaptongue
