#pragma once
// The one table of the game's scenes: name -> authoring function.

#include "engine/core/scene_table.h"

namespace engine {
class Scene;
}

namespace snaptongue::content {

engine::SceneTable BuildSceneTable();

// The authoring functions, one per scene file.
void BuildLevelCampaign(engine::Scene& scene);
void BuildLevelHangry(engine::Scene& scene);
// A developer scene with one of every bug kind.
void BuildBugZoo(engine::Scene& scene);

}  // namespace snaptongue::content
