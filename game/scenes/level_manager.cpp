/*
 * Carries out scene changes for the other controllers and works out which level-select page to
 * return to. LoadLevel checks the name, then puts up the loading image and starts the music before
 * it asks the engine for the scene. LevelSelectCanvas_Load picks a page with one of the two static
 * helpers and goes through LoadLevel as well.
 */
#include "game/scenes/level_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/music_player.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/ui/popup_load_image.h"

namespace snaptongue {

void LevelManager::LoadLevel(const std::string& name) {
    // A name the game does not know would leave the spinner up and the screen behind it dead.
    if (!engine().HasScene(name)) {
        log().Error("Scene not found: " + name + "; staying in " + CurrentLevelName());
        if (popup_LoadImage) popup_LoadImage->RemovePopup();
        return;
    }
    if (popup_LoadImage) popup_LoadImage->ActivateCanvas();
    // The persistent player is found whichever scene it came from.
    musicPlayer = FindObjectOfType<MusicPlayer>();
    // The play scenes fade the music out themselves when they start.
    if (musicPlayer && name != scene::kLevelCampaign && name != scene::kLevelHangry) {
        log().Info("Turning ON music from within the GameManager");
        musicPlayer->StartMusicPlayer();
    }
    log().Info("Level load requested for: " + name);
    LoadScene(name);
}

// Tested from the highest bound down, so the first match wins: 20 gives page 1, 21 gives page 2,
// 100 gives page 5, and 101 or more goes to the start scene.
std::string LevelManager::LevelSelectPageForLevel(int level) {
    if (level >= 101) return scene::kStart;
    if (level >= 81) return scene::LevelSelectPage(5);
    if (level >= 61) return scene::LevelSelectPage(4);
    if (level >= 41) return scene::LevelSelectPage(3);
    if (level >= 21) return scene::LevelSelectPage(2);
    return scene::LevelSelectPage(1);
}

// A saved number outside the pages, such as 0, falls back to page 1.
std::string LevelManager::LevelSelectPageForBiome(int biome) {
    if (biome >= 2 && biome <= scene::kLevelSelectPages) return scene::LevelSelectPage(biome);
    return scene::LevelSelectPage(1);
}

void LevelManager::LevelSelectCanvas_Load() {
    accessSaveData = FindObjectOfType<AccessSaveData>();
    if (!accessSaveData) return;
    // The saved level decides only when leaving the campaign scene; from any other scene the saved
    // biome does.
    LoadLevel(CurrentLevelName() == scene::kLevelCampaign
                  ? LevelSelectPageForLevel(accessSaveData->GetCurrentLevel())
                  : LevelSelectPageForBiome(accessSaveData->GetHangryBiome()));
}

void LevelManager::QuitRequest(const std::string& name) {
    log().Info("Quit requested for: " + name);
    engine().Quit();
}

std::string LevelManager::CurrentLevelName() const {
    return engine().ActiveSceneName();
}

}  // namespace snaptongue
