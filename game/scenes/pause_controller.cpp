/*
 * Opens and closes the pause menu, keeping the canvas and the engine's Player pause reason in
 * step. The engine holds that reason, and IsPaused reads it back from there. Window focus is a
 * separate reason, used here only to trigger Pause.
 */
#include "game/scenes/pause_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/uikit/canvas.h"
#include "game/scenes/level_manager.h"
#include "game/ui/settings_panel.h"

namespace snaptongue {

void PauseController::Awake() {
    if (pauseCanvas) pauseCanvas->enabled = false;
}

void PauseController::Start() {
    levelManager = FindObjectOfType<LevelManager>();
}

void PauseController::Update() {
    // Coming back to the window, the player finds the game waiting in its pause menu.
    const bool away = engine().IsPausedBy(engine::PauseReason::Window);
    // Acts only on the change from present to away. Testing away alone would call Pause again on
    // every frame spent away.
    if (away && !wasAway) Pause();
    wasAway = away;
    if (!input().KeyPressed(engine::Key::Pause)) return;
    IsPaused() ? Resume() : Pause();
}

void PauseController::Pause() {
    if (pauseCanvas) pauseCanvas->enabled = true;
    engine().SetPaused(engine::PauseReason::Player, true);
}

void PauseController::Resume() {
    // Settings lie over the pause menu, so they are closed too; otherwise they would stay open
    // over running play.
    if (settingsPanel) settingsPanel->Close();
    if (pauseCanvas) pauseCanvas->enabled = false;
    engine().SetPaused(engine::PauseReason::Player, false);
}

void PauseController::OpenSettings() {
    if (settingsPanel) settingsPanel->Open();
}

void PauseController::BackToMenu() {
    if (levelManager) levelManager->LevelSelectCanvas_Load();
}

bool PauseController::IsPaused() const {
    return engine().IsPausedBy(engine::PauseReason::Player);
}

}  // namespace snaptongue
