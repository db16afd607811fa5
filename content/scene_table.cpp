#include "content/scene_table.h"

namespace snaptongue::content {

engine::SceneTable BuildSceneTable() {
    engine::SceneTable table;
    table.Add("Level_Campaign", BuildLevelCampaign);
    table.Add("Level_Hangry", BuildLevelHangry);
    table.Add("Bug Zoo", BuildBugZoo);
    return table;
}

}  // namespace snaptongue::content
