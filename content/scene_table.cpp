/*
 * Pairs each scene name with the function that builds it, and tells which names count as play.
 * Making the table builds no scene; it only stores the builders.
 */
#include "content/scene_table.h"

#include <string>

namespace snaptongue::content {

engine::SceneTable BuildSceneTable() {
    engine::SceneTable table;
    table.Add("Load Splash", BuildLoadSplash);
    table.Add("Start", BuildStart);
    table.Add("Trophy", BuildTrophy);
    for (int biome = 1; biome <= 5; ++biome) {
        // Captured by value, because the builder runs after the loop variable is gone. Biome 3 is
        // added as "LevelSelectCanvas3".
        table.Add("LevelSelectCanvas" + std::to_string(biome),
                  [biome](engine::Scene& scene) { BuildLevelSelectPage(scene, biome); });
    }
    table.Add("Level_Campaign", BuildLevelCampaign);
    table.Add("Level_Campaign_Tutorial", BuildCampaignTutorial);
    table.Add("Level_Hangry", BuildLevelHangry);
    table.Add("Level_Hangry_Tutorial Throw", BuildHangryThrowTutorial);
    table.Add("Level_Hangry_Tutorial Tap", BuildHangryTapTutorial);
    // One fewer than the level select pages: the end of the game has its own scene below.
    for (int biome = 1; biome <= 4; ++biome) {
        table.Add("Transition Biome " + std::to_string(biome),
                  [biome](engine::Scene& scene) { BuildBiomeTransition(scene, biome); });
    }
    table.Add("Transition end of game", BuildEndOfGame);
    table.Add("Bug Zoo", BuildBugZoo);
    table.Add("Swarm", BuildSwarm);
    table.Add("Achievements", BuildAchievementList);
    return table;
}

// Matches whole names exactly, so menus, transitions, "Swarm" and unknown names give false. A new
// play scene must be added here as well as to the table.
bool IsPlayScene(std::string_view name) {
    for (std::string_view play :
         {"Level_Campaign", "Level_Campaign_Tutorial", "Level_Hangry",
          "Level_Hangry_Tutorial Throw", "Level_Hangry_Tutorial Tap", "Bug Zoo"})
        if (name == play) return true;
    return false;
}

}  // namespace snaptongue::content
