// The campaign scene "Level_Campaign": one scene for every campaign level. The frog sits at the
// bottom of the 18 x 10 field; the bugs of the saved current level fly in from the edges.

#include "content/bank.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/play/game_manager_campaign.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/power_up_bank.h"
#include "game/ui/star_score_displayer.h"

namespace snaptongue::content {

void BuildLevelCampaign(engine::Scene& scene) {
    BuildLevelCampaignWith(scene, FieldSetup{});
}

PlayField BuildLevelCampaignWith(engine::Scene& scene, const FieldSetup& setup) {
    // Throws left in the left corner, bugs alive in the right one.
    const PlayField field = BuildPlayField(
        scene, {CornerTag::Icon("icon_tongue"), CornerTag::Icon("icon_bug"), true}, setup);
    const LevelCompletePanel complete =
        BuildLevelCompletePanel(scene, field.save, field.gate, field.levels);

    auto& game = scene.CreateEntity("GameManager").AddComponent<GameManager_Campaign>();
    AuthorGameManager(game, scene, field);
    game.levelCompleteCanvas = &complete.panel;
    game.starScoreDisplayer = &complete.stars;
    if (field.bestiary) game.beastiaryPopupSlider = field.bestiary->canvasSlider;
    game.bankController = &BuildBank(scene, field);
    return field;
}

}  // namespace snaptongue::content
