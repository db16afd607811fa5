// The timer-mode scene "Level_Hangry": the campaign's field against a clock. The left corner
// counts the bugs eaten, the right one the seconds left. "Level_Hangry Daily", the daily
// challenge, is the same game on the day's seed.

#include "content/bank.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/bugs/timer.h"
#include "game/play/daily_challenge.h"
#include "game/play/game_manager_hangry.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/power_up_bank.h"
#include "game/ui/wave_score_displayer.h"

namespace snaptongue::content {

namespace {

GameManager_Hangry& BuildTimerGame(engine::Scene& scene, bool withBank) {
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
    if (withBank) game.bankController = &BuildBank(scene, field);
    return game;
}

}  // namespace

void BuildLevelHangry(engine::Scene& scene) {
    BuildTimerGame(scene, true);
}

// The day's game comes without the bank: its power-ups are the campaign's economy.
void BuildDailyChallenge(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    const int32_t day =
        engine.prefs().GetInt(kDailyChallengeDayKey, UtcDayNumber(engine.clock().Now()));
    engine.Reseed(DailySeed(IsDayNumber(day) ? day : UtcDayNumber(engine.clock().Now())));
    BuildTimerGame(scene, false).dailyChallenge = true;
}

}  // namespace snaptongue::content
