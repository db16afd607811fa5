/*
 * Chooses the scene that follows a press on a menu or level button. Both LevelSelectButtonPress
 * overloads pass OutOfLives first, then check tutorials, biome transitions and the end of the game
 * in turn, and leave through Load. They share the table of transitions, whose flags are used up by
 * asking, so whichever overload asks first shows the transition.
 */
#include "game/scenes/level_life_controller.h"

#include "engine/core/engine.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/save/saturating.h"
#include "game/scenes/level_manager.h"
#include "game/ui/notification_popup.h"

namespace snaptongue {

namespace {

// The transition due after each of the first four biomes, by the level that ends the biome.
struct BiomeTransition {
    int lastLevel;
    int flag;
    int biome;  // the biome it follows
};
constexpr BiomeTransition kTransitions[] = {
    {20, 0, 1},
    {40, 1, 2},
    {60, 2, 3},
    {80, 3, 4},
};
constexpr int kLastLevel = 100;

}  // namespace

// True means the press is over: the popup, if there is one, has already been told, so callers just
// return.
bool LevelLifeController::OutOfLives() {
    if (accessSaveData->GetLifeCountRegular() > 0) return false;
    if (notificationPopup) notificationPopup->OutOfLives();
    return true;
}

void LevelLifeController::Load(const std::string& scene) {
    if (levelManager) levelManager->LoadLevel(scene);
}

void LevelLifeController::LevelSelectButtonPress(const std::string& option) {
    if (OutOfLives()) return;
    const std::string active = engine().ActiveSceneName();
    if (option == "hangry") {
        // True means throw, false means tap. Each has its own tutorial flag, so changing the
        // method can still bring up the other tutorial.
        const bool throwMethod = accessSaveData->GetClickMethod();
        if (throwMethod && !accessSaveData->GetTutorialComplete_Timer_Throw())
            Load(scene::kLevelHangryTutorialThrow);
        else if (!throwMethod && !accessSaveData->GetTutorialComplete_Timer_Tap())
            Load(scene::kLevelHangryTutorialTap);
        else
            Load(scene::kLevelHangry);
    } else if (option == "replay") {
        Load(active == scene::kLevelHangry ? scene::kLevelHangry : scene::kLevelCampaign);
    } else if (option == "next") {
        const int level = accessSaveData->GetCurrentLevel();
        // The flag is asked only for the level that ends its biome: asking consumes it.
        for (const BiomeTransition& t : kTransitions) {
            if (level == t.lastLevel && accessSaveData->NeedBiomeTransition(t.flag)) {
                Load(scene::BiomeTransition(t.biome));
                return;
            }
        }
        // Tested before the increment, so the saved level stays at 100 and never becomes 101 here.
        if (level == kLastLevel) {
            Load(scene::kTransitionEndOfGame);
            return;
        }
        accessSaveData->SetCurrentLevel(SaturatingAdd(level, 1));
        Load(scene::kLevelCampaign);
    } else {
        Load(scene::kStart);
    }
}

void LevelLifeController::LevelSelectButtonPress(int level) {
    if (OutOfLives()) return;
    // Comes before the transitions: asking for a flag first would use it up while the tutorial
    // loads instead.
    if (!accessSaveData->GetTutorialComplete_Campaign()) {
        Load(scene::kLevelCampaignTutorial);
        return;
    }
    for (const BiomeTransition& t : kTransitions) {
        // The button names the level to enter, not the one just finished: button 21 matches the
        // row of level 20 and asks for flag 0.
        if (level == t.lastLevel + 1 && accessSaveData->NeedBiomeTransition(t.flag)) {
            Load(scene::BiomeTransition(t.biome));
            return;
        }
    }
    if (level == kLastLevel + 1) {
        Load(scene::kTransitionEndOfGame);
        return;
    }
    accessSaveData->SetCurrentLevel(level);
    Load(scene::kLevelCampaign);
}

}  // namespace snaptongue
