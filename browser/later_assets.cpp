#include "browser/later_assets.h"

#include <emscripten.h>

#include "engine/core/engine.h"
#include "game/play/campaign_levels.h"
#include "game/play/campaign_rules.h"
#include "game/progress/access_save_data.h"

namespace snaptongue::web {

bool ShowsLaterScenery(const std::string& scene) {
    const SaveData& save = AccessSaveData::SharedCopy();
    if (scene == "Level_Campaign") {
        // A level may name its own scenery, a random biome among them.
        return BiomeOfLevel(save.current_level) != 1 ||
               CampaignLevelContent(save.current_level).background.has_value();
    }
    // Never at night; the biome chosen on the level select.
    if (scene == "Level_Hangry") return save.biome != 1;
    return scene == "Transition end of game";  // the last biome at sunset
}

void WaitForLaterScenery(engine::Engine& engine) {
    engine.SetSceneGate([](const std::string& scene) {
        if (!ShowsLaterScenery(scene)) return true;
        return EM_ASM_INT({ return Module.laterAssetsReady ? Module.laterAssetsReady() : 1; }) != 0;
    });
}

}  // namespace snaptongue::web
