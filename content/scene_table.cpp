#include "content/scene_table.h"

namespace snaptongue::content {

engine::SceneTable BuildSceneTable() {
    engine::SceneTable table;
    table.Add("Level_Campaign", BuildLevelCampaign);
    return table;
}

}  // namespace snaptongue::content
