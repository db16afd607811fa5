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
    using authoring::Place;
    constexpr engine::Color kInk{0.30f, 0.19f, 0.09f, 1};
    engine::Entity& canvas = authoring::MakeCanvas(scene, "QuitCanvas", kCanvasQuit);
    authoring::UiFill(scene, "QuitDimmer", canvas, {0, 0, 0, 0.45f});
    engine::Entity& panel = authoring::UiPicture(scene, "QuitPanel", canvas,
                                                 {{0.5f, 0.5f}, {0, 0}, {1000, 560}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "QuitHeader", panel, {{0.5f, 0.5f}, {0, 160}, {900, 110}},
                       "Leave the game?", {70, kInk});
    authoring::UiLabel(scene, "QuitText", panel, {{0.5f, 0.5f}, {0, 40}, {860, 90}},
                       "Your progress is saved.", {40, kInk});

    auto& quit = scene.CreateEntity("QuitPlayController").AddComponent<QuitPlayController>();
    quit.quitCanvas = canvas.GetComponent<engine::Canvas>();
    const engine::Ref<QuitPlayController> dialog(quit);
    // Yes and No, and in play a way back to the level select between them.
    const float side = menuLevels ? 300.0f : 170.0f;
    authoring::UiButton(scene, "QuitYes", panel, {{0.5f, 0.5f}, {-side, -150}, {260, 120}}, "Yes",
                        [dialog] {
                            if (dialog) dialog->QuitGame();
                        });
    authoring::UiButton(scene, "QuitNo", panel, {{0.5f, 0.5f}, {side, -150}, {260, 120}}, "No",
                        [dialog] {
                            if (dialog) dialog->DisableCanvas();
                        });
    if (menuLevels) {
        authoring::UiButton(scene, "QuitMenu", panel, {{0.5f, 0.5f}, {0, -150}, {260, 120}}, "Menu",
                            [menuLevels] {
                                if (menuLevels) menuLevels->LevelSelectCanvas_Load();
                            });
    }
    return quit;
}

}  // namespace snaptongue::content
