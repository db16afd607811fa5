/*
 * Maps each scene name to the function that builds it and returns the finished table; no scene is
 * built here, the builders are only stored. Every entry goes through the local `add`, which wraps
 * the builders of play scenes, so a scene put straight into the table would miss the time-scale
 * flag.
 */
#include "content/scene_table.h"

#include <string>
#include <utility>

#include "engine/core/scene.h"
#include "game/flow/scene_names.h"

namespace snaptongue::content {

engine::SceneTable BuildSceneTable() {
    engine::SceneTable table;
    // The game speed assist slows play only: the splash, menus, cut scenes and the clips over
    // them keep wall-clock pace.
    const auto add = [&table](const std::string& name, engine::SceneBuilder build) {
        if (scene::IsPlayScene(name)) {
            // The inner copy of `build` is needed: captured by reference, the wrapper would refer
            // to the very variable it is assigned to. The flag is set before the builder runs, so
            // the builder can already see it.
            build = [build](engine::Scene& scene) {
                scene.followsTimeScale = true;
                build(scene);
            };
        }
        table.Add(name, std::move(build));
    };
    add(scene::kLoadSplash, BuildLoadSplash);
    add(scene::kStart, BuildStart);
    add(scene::kTrophy, BuildTrophy);
    for (int biome = 1; biome <= scene::kLevelSelectPages; ++biome) {
        // `biome` is captured by value because the builder runs after the loop has ended.
        add(scene::LevelSelectPage(biome),
            [biome](engine::Scene& scene) { BuildLevelSelectPage(scene, biome); });
    }
    add(scene::kLevelCampaign, BuildLevelCampaign);
    add(scene::kLevelCampaignTutorial, BuildCampaignTutorial);
    add(scene::kLevelHangry, BuildLevelHangry);
    add(scene::kLevelHangryDaily, BuildDailyChallenge);
    add(scene::kLevelHangryTutorialThrow, BuildHangryThrowTutorial);
    add(scene::kLevelHangryTutorialTap, BuildHangryTapTutorial);
    for (int biome = 1; biome <= scene::kBiomeTransitions; ++biome) {
        add(scene::BiomeTransition(biome),
            [biome](engine::Scene& scene) { BuildBiomeTransition(scene, biome); });
    }
    add(scene::kTransitionEndOfGame, BuildEndOfGame);
    add(scene::kBugZoo, BuildBugZoo);
    add(scene::kSwarm, BuildSwarm);
    add(scene::kAchievements, BuildAchievementList);
    return table;
}

}  // namespace snaptongue::content
