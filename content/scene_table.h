#pragma once
// The one table of the game's scenes: name -> authoring function.

#include "content/play_field.h"
#include "engine/core/scene_table.h"

namespace engine {
class Scene;
}

namespace snaptongue::content {

// Each scene under its name (game/flow/scene_names.h).
engine::SceneTable BuildSceneTable();

// The authoring functions, one file each (the level-select pages and the biome transitions
// share theirs).
void BuildLoadSplash(engine::Scene& scene);
void BuildStart(engine::Scene& scene);
void BuildTrophy(engine::Scene& scene);
void BuildLevelSelectPage(engine::Scene& scene, int biome);
void BuildLevelCampaign(engine::Scene& scene);
// The same scene on a tuned field (tests); the field it holds.
PlayField BuildLevelCampaignWith(engine::Scene& scene, const FieldSetup& setup);
void BuildCampaignTutorial(engine::Scene& scene);
void BuildLevelHangry(engine::Scene& scene);
void BuildDailyChallenge(engine::Scene& scene);
void BuildHangryThrowTutorial(engine::Scene& scene);
void BuildHangryTapTutorial(engine::Scene& scene);
void BuildBiomeTransition(engine::Scene& scene, int finishedBiome);
void BuildEndOfGame(engine::Scene& scene);
// A developer scene with one of every bug kind.
void BuildBugZoo(engine::Scene& scene);
// A developer scene doing the yardstick's workload: 150 regular bugs and a tongue thrown at them.
void BuildSwarm(engine::Scene& scene);
// The list of achievements, won and not.
void BuildAchievementList(engine::Scene& scene);

}  // namespace snaptongue::content
