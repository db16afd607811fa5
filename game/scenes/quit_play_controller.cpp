/*
 * Opens the quit dialog on the back key and holds the Dialog pause until DisableCanvas releases
 * it.
 */
#include "game/scenes/quit_play_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/uikit/canvas.h"
#include "game/scenes/level_manager.h"
#include "game/services/apple_platform.h"

namespace snaptongue {

void QuitPlayController::Start() {
    levelManager = FindObjectOfType<LevelManager>();
}

void QuitPlayController::Update() {
    if (!input().BackPressed() || IsApplePlatform(engine().platform())) return;
    // Without a canvas the pause must not be set: no dialog would be there to end it.
    if (!quitCanvas) return;
    quitCanvas->enabled = true;
    engine().SetPaused(engine::PauseReason::Dialog, true);
}

void QuitPlayController::DisableCanvas() {
    if (quitCanvas) quitCanvas->enabled = false;
    engine().SetPaused(engine::PauseReason::Dialog, false);
}

void QuitPlayController::QuitGame() {
    if (levelManager) levelManager->QuitRequest(engine().ActiveSceneName());
}

}  // namespace snaptongue
