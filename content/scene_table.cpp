#include "content/scene_table.h"

#include "game/flow/scene_names.h"

namespace snaptongue::content {

engine::SceneTable BuildSceneTable() {
    engine::SceneTable table;
    table.Add(scene::kLoadSplash, BuildLoadSplash);
    table.Add(scene::kStart, BuildStart);
    table.Add(scene::kTrophy, BuildTrophy);
    for (int biome = 1; biome <= scene::kLevelSelectPages; ++biome) {
        table.Add(scene::LevelSelectPage(biome),
                  [biome](engine::Scene& scene) { BuildLevelSelectPage(scene, biome); });
    }
    table.Add(scene::kLevelCampaign, BuildLevelCampaign);
    table.Add(scene::kLevelCampaignTutorial, BuildCampaignTutorial);
    table.Add(scene::kLevelHangry, BuildLevelHangry);
    table.Add(scene::kLevelHangryDaily, BuildDailyChallenge);
    table.Add(scene::kLevelHangryTutorialThrow, BuildHangryThrowTutorial);
    table.Add(scene::kLevelHangryTutorialTap, BuildHangryTapTutorial);
    for (int biome = 1; biome <= scene::kBiomeTransitions; ++biome) {
        table.Add(scene::BiomeTransition(biome),
                  [biome](engine::Scene& scene) { BuildBiomeTransition(scene, biome); });
    }
    table.Add(scene::kTransitionEndOfGame, BuildEndOfGame);
    table.Add(scene::kBugZoo, BuildBugZoo);
    table.Add(scene::kSwarm, BuildSwarm);
    table.Add(scene::kAchievements, BuildAchievementList);
    return table;
}

}  // namespace snaptongue::content
