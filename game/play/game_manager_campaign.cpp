/*
 * Runs one campaign level from loading to win or loss. Start loads the saved level through
 * ResetGameLevel, which clears the counts and arrival flags before any bug is let in. Update then
 * reads the pointer each frame, waits until the five flags are set, calls the base class's
 * StartPlay once, and from the next frame has CheckForLevelOver end the level through LevelWon or
 * OutOfThrows. Both set gameOver, which stops Update, while a separate routine keeps the corner
 * texts current.
 */
#include "game/play/game_manager_campaign.h"

#include <string>

#include "engine/core/random.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/bug_kinds.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/campaign_rules.h"
#include "game/progress/access_save_data.h"
#include "game/services/analytics.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/background_controller.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/star_score_displayer.h"

namespace snaptongue {
namespace {

using Mode = BackgroundController::EDayNightMode;

constexpr float kRefreshInterval = 0.1f;

// The time of day of each slot of the five-level cycle.
constexpr Mode kModeOfDaySlot[] = {Mode::day, Mode::sunset, Mode::night, Mode::night,
                                   Mode::sunrise};

}  // namespace

void GameManager_Campaign::Start() {
    TurnOFFMusic();
    // The campaign always plays with the throw method, and saves it as the method.
    accessSaveData->SetClickMethod(true);
    tongue->UseInputMethod(true);
    ShowHideAimer();
    ResetGameLevel();
    StartRoutine("RefreshDisplay", RefreshDisplay());
    if (currentLevelText) currentLevelText->text = std::to_string(currentLevel);
}

// currentLevel must be read first, as the background and the bugs are both chosen by it, and
// minTongueHits must be zero before bugs come in, since the throw allowance is built on it.
void GameManager_Campaign::ResetGameLevel() {
    currentLevel = accessSaveData->GetCurrentLevel();
    bugStats->Reset();
    minTongueHits = 0;
    gameOver = bossBugsAllSpawned = gameStarted = false;
    normalBugsAllSpawned = powerBugsAllSpawned = mothBugsAllSpawned = strongBugsAllSpawned = false;
    if (audioSoundFX) audioSoundFX->PlayStartFX();
    BackgroundSceneLoad(BiomeOfLevel(currentLevel));
    LoadBugsIntoScene();
    // Only a placeholder: StartPlay replaces it with minTongueHits plus bonusTongueAttempts, and
    // until then ThrowsLeft works from those two directly.
    originalStartingTongueAttempts = tongueAttempts;
}

void GameManager_Campaign::BackgroundSceneLoad(int biome) {
    const int slot = DaySlotOfLevel(currentLevel);
    // A negative slot leaves the background alone and also skips the lighting bug and its card.
    if (slot < 0) return;
    if (backgroundController) backgroundController->LoadImage(biome, kModeOfDaySlot[slot]);
    if (slot != kLightingBugSlot) return;
    CreateBug(bug_Lighting, RandomSpawn_T_Only());
    // The flag is consumed whether or not the scene can show the card.
    const BugKindInfo& lighting = KindInfo(BugKind::Lighting);
    if (accessSaveData->NeedBugTutorial(lighting.firstMeetingFlag) && popupBeastiary) {
        popupBeastiary->ShowBugNumber(lighting.bestiaryKey);
    }
}

void GameManager_Campaign::LoadBugsIntoScene() {
    const CampaignLevel entry = CampaignLevelContent(currentLevel);
    // Runs after BackgroundSceneLoad, so a level with its own background requests it last, over
    // the cycle's.
    if (entry.background) LoadLevelBackground(*entry.background);
    for (SpawnFamily family : entry.Families()) LetFamilyIn(family, entry.Counts(family));
    for (SpawnFamily family : kAllFamilies) {
        // A family the level does not start counts as arrived; left false, its flag would keep
        // AllFamiliesSpawned false and play would never start.
        if (!entry.Starts(family)) FamilyFlag(family) = true;
    }
    if (entry.lightingBug) CreateBug(bug_Lighting, RandomSpawnLocation());
    // StartPlay turns these into fixed numbers. With minTongueHits 6, a bonus of 4 and
    // lessThanTotal_3star 3, the allowance is 10 and score_3star is 7.
    bonusTongueAttempts = entry.bonusTongueAttempts;
    lessThanTotal_3star = entry.lessThanTotal_3star;
    lessThanTotal_2star = entry.lessThanTotal_2star;
}

void GameManager_Campaign::LoadLevelBackground(const LevelBackground& background) {
    int biome = background.biome;
    // The biome is scenery only, so it comes from the decoration stream.
    if (biome == LevelBackground::kRandomBiome) biome = DecorationRandom().RandomInt(1, 5);
    if (backgroundController) backgroundController->LoadImage(biome, background.mode);
}

bool GameManager_Campaign::AllFamiliesSpawned() const {
    return normalBugsAllSpawned && powerBugsAllSpawned && mothBugsAllSpawned &&
           strongBugsAllSpawned && bossBugsAllSpawned;
}

void GameManager_Campaign::Update() {
    if (gameOver) return;
    // Input first, then the end check: a throw released as the last one comes back counts.
    CheckForFingerInput();
    if (gameStarted) {
        CheckForLevelOver();
        return;
    }
    if (AllFamiliesSpawned()) StartPlay();
}

void GameManager_Campaign::CheckForFingerInput() {
    if (beastiaryPopupSlider && beastiaryPopupSlider->IsVisible()) return;
    // Throws count from the first frame, also while the bugs are still coming in.
    ReadFingerInput();
}

// Reached with the tongue at rest, bugs still uneaten and the allowance used up. A last throw that
// eats the last bug wins instead, because CheckForLevelOver tests the kills first.
void GameManager_Campaign::OutOfThrows() {
    gameOver = true;
    if (auto* analytics = FindObjectOfType<Analytics>()) {
        analytics->CustomEvent(
            "Campaign Lose",
            {{"Current Level", currentLevel},
             {"Bugs Remaining", bugStats->GetTotalBugsSpawned() - bugStats->GetBugsKilled()}});
    }
    if (starScoreDisplayer) {
        starScoreDisplayer->LoadHighScore();
        starScoreDisplayer->LoadNewScore(0);
    }
    Fail_Level();
    StartRoutine(PlayStarsAfter1(0));
}

void GameManager_Campaign::LevelWon() {
    gameOver = true;
    // In the campaign only a win adds to the lifetime kill count.
    const int stars = PayStars(currentLevel);
    // PayStars has already recorded the kills and stars, so the achievements and the leaderboard
    // come after it.
    if (achievementUpdater) achievementUpdater->CheckForNewAchievements_Campaign();
    if (leaderBoardManager) {
        leaderBoardManager->PostToLeaderBoard("stars", accessSaveData->GetLifetimeStars());
    }
    if (auto* analytics = FindObjectOfType<Analytics>()) {
        analytics->CustomEvent("Campaign Win", {{"Current Level", currentLevel},
                                                {"Stars Won", stars},
                                                {"Tongues Remaining",
                                                 originalStartingTongueAttempts - tongueAttempts}});
    }
    Win_Level();
}

engine::Routine GameManager_Campaign::RefreshDisplay() {
    for (;;) {
        if (leftCornerText) {
            // Grows as the bugs come in; empty until there is something to throw at.
            const int k = ThrowsLeft();
            leftCornerText->text = !gameStarted && k <= 0 ? std::string() : std::to_string(k);
        }
        if (rightCornerText) rightCornerText->text = std::to_string(bugStats->GetBugCount());
        co_await engine::WaitSeconds{kRefreshInterval};
    }
}

// The outcome is not stored but worked out from the same kill and spawn counts that
// CheckForLevelOver compares.
GameManager_Campaign::PlayState GameManager_Campaign::State() const {
    if (gameOver) {
        return bugStats->GetBugsKilled() >= bugStats->GetTotalBugsSpawned() ? PlayState::won
                                                                            : PlayState::lost;
    }
    return gameStarted ? PlayState::playing : PlayState::spawning;
}

int GameManager_Campaign::StarsWon() const {
    if (State() != PlayState::won) return 0;
    // Rates this play alone: a two-star replay of a level saved with three gives 2, though
    // BankStars then keeps the three.
    return StarsForThrowsUsed();
}

}  // namespace snaptongue
