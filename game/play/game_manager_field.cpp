/*
 * Passes what happens to the bugs on to the counts, sound, camera and power-ups. The counts matter
 * most, as the play controllers judge a game by them. An unset reference turns a call into a
 * no-op.
 */
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/bosses.h"
#include "game/frog/camera_controller.h"
#include "game/frog/power_up_controller.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager.h"

// GameManager as the field of the bugs it lets in.

namespace snaptongue {

void GameManager::CountKill() {
    if (bugStats) bugStats->UpdateBugsKilled(1);
}

void GameManager::CountSpawn() {
    if (bugStats) bugStats->UpdateBugCount(1);
}

void GameManager::PlayBugSound(BugKind kind) {
    if (audioSoundFX) audioSoundFX->PlayBugFX(kind);
}

void GameManager::ShakeCamera(float duration, float shakeFactor) {
    if (cameraController) cameraController->ShakeCamera(duration, shakeFactor);
}

// Without a controller the factor is the neutral 1.0.
float GameManager::BugSpeedFactor() const {
    return powerUpController ? powerUpController->bugSpeed : 1.0f;
}

// Each mode maps to one controller call; there is no default, so a new PowerUp needs its own case.
void GameManager::SwitchOn(PowerUp mode) {
    if (!powerUpController) return;
    switch (mode) {
        case PowerUp::Hangry:
            powerUpController->SetTongueSpeed();
            break;
        case PowerUp::Swollen:
            powerUpController->SetSwollen();
            break;
        case PowerUp::Freeze:
            powerUpController->SetBugSpeed();
            break;
    }
}

// Searches the scene on each call, and kinds other than these two give null, so test the result.
Bug* GameManager::Boss(BugKind kind) const {
    if (kind == BugKind::QueenBee) return FindObjectOfType<Bug_BOSS_QueenBee>();
    if (kind == BugKind::Rhino) return FindObjectOfType<Bug_BOSS_Rhino>();
    return nullptr;
}

}  // namespace snaptongue
