// The timer-mode scene "Level_Hangry": the campaign's field against a clock. The left corner
// counts the bugs eaten, the right one the seconds left.

#include "content/bank.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/play/game_manager_hangry.h"
#include "game/play/timer.h"
#include "game/progress/access_save_data.h"
#include "game/progress/power_up_bank.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/wave_score_displayer.h"

namespace snaptongue::content {

void BuildLevelHangry(engine::Scene& scene) {
    const PlayField field =
        BuildPlayField(scene, {CornerTag::Icon("icon_bug"), CornerTag::Word("Time"), false});
    const TimerResultPanel result =
        BuildTimerResultPanel(scene, field.save, field.gate, field.levels);
    auto& clock = scene.CreateEntity("Timer").AddComponent<Timer>();

    auto& game = scene.CreateEntity("GameManager").AddComponent<GameManager_Hangry>();
    AuthorGameManager(game, scene, field);
    game.levelCompleteCanvas = &result.panel;
    game.timer = &clock;
    game.waveScoreDisplayer = &result.waves;
    game.bankController = &BuildBank(scene, field);
}

}  // namespace snaptongue::content
