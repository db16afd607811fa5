/*
 * Builds the leave-the-game dialog on the shared modal frame and wires its buttons to a controller
 * that sits on an entity of its own. The same function serves the menus and play: whether
 * `menuLevels` is set decides both the spacing of the outer buttons and whether a third stands
 * between them.
 */
#include "content/authoring.h"
#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/quit_play_controller.h"

namespace snaptongue::content {

QuitPlayController& BuildQuitDialog(engine::Scene& scene, engine::Ref<LevelManager> menuLevels) {
    const Dialog frame = BuildDialog(scene, "Quit", kCanvasQuit, {1000, 560}, "Leave the game?",
                                     "Your progress is saved.");
    engine::Entity& panel = frame.panel;
    auto& quit = scene.CreateEntity("QuitPlayController").AddComponent<QuitPlayController>();
    quit.quitCanvas = &frame.canvas;
    const engine::Ref<QuitPlayController> dialog(quit);
    // Yes and No, and in play a way back to the level select between them.
    const float side = menuLevels ? 300.0f : 170.0f;
    authoring::UiButton(scene, "QuitYes", panel, {{0.5f, 0.5f}, {-side, -150}, {260, 120}}, "Yes",
                        authoring::Call(dialog, &QuitPlayController::QuitGame));
    authoring::UiButton(scene, "QuitNo", panel, {{0.5f, 0.5f}, {side, -150}, {260, 120}}, "No",
                        authoring::Call(dialog, &QuitPlayController::DisableCanvas));
    // At 300 either side, the 260-wide buttons leave 40 units between neighbours; at 170, the
    // spacing for two, Yes and No would overlap this one.
    if (menuLevels) {
        authoring::UiButton(scene, "QuitMenu", panel, {{0.5f, 0.5f}, {0, -150}, {260, 120}}, "Menu",
                            authoring::Call(menuLevels, &LevelManager::LevelSelectCanvas_Load));
    }
    return quit;
}

}  // namespace snaptongue::content
