// The pause menu of a play scene ("Resume", "Settings", "Menu"), the HUD's pause button, and the
// aim of the keys and the pad.

#include "content/authoring.h"
#include "content/desktop_ui.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "game/frog/key_aim.h"
#include "game/frog/tongue.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/pause_controller.h"
#include "game/ui/settings_panel.h"

namespace snaptongue::content {

namespace {

// The dialog supplies only the look; PauseController gets its canvas to show and the settings
// panel to open, and the three buttons call back into the controller. The settings panel therefore
// has to exist before this runs.
PauseController& BuildPauseMenu(engine::Scene& scene, SettingsPanel& settings) {
    const Dialog dialog = BuildDialog(scene, "Pause", kCanvasPause, {900, 820}, "Paused",
                                      "P or Start goes on; Escape leaves.");
    auto& pause = scene.CreateEntity("PauseController").AddComponent<PauseController>();
    pause.pauseCanvas = &dialog.canvas;
    pause.settingsPanel = &settings;
    // The button callbacks keep this handle, because they run long after the local reference is
    // gone.
    const engine::Ref<PauseController> menu(pause);
    using Action = void (PauseController::*)();
    struct Choice {
        const char* name;
        const char* label;
        Action action;
    };
    // Each row ties an entity name, a label and a method; a further choice needs a row here and a
    // higher bound in the loop.
    const Choice choices[] = {{"PauseResume", "Resume", &PauseController::Resume},
                              {"PauseSettings", "Settings", &PauseController::OpenSettings},
                              {"PauseMenu", "Menu", &PauseController::BackToMenu}};
    // Rows step down by 130 from y = -20, giving -20, -150 and -280; buttons 110 high leave a gap
    // of 20.
    for (int i = 0; i < 3; ++i) {
        authoring::UiButton(scene, choices[i].name, dialog.panel,
                            {{0.5f, 0.5f}, {0, -20.0f - 130 * i}, {420, 110}}, choices[i].label,
                            authoring::Call(menu, choices[i].action));
    }
    return pause;
}

// Anchored to the HUD's lower right corner, 90 in from both edges.
void BuildPauseButton(engine::Scene& scene, engine::Entity& hudCanvas, PauseController& pause) {
    const engine::Ref<PauseController> menu(pause);
    auto& button =
        authoring::UiButton(scene, "PauseButton", hudCanvas, {{1, 0}, {-90, 90}, {120, 120}}, "II",
                            authoring::Call(menu, &PauseController::Pause));
    // The pause key is its own way there; the keys aim in play.
    button.navigable = false;
}

void BuildKeyAim(engine::Scene& scene, const PlayField& field) {
    auto& aim = scene.CreateEntity("KeyAim").AddComponent<KeyAim>();
    aim.tongue = field.tongue;
    aim.accessSaveData = field.save;
    aim.angleArrow = field.hud.arrow;
    auto& marker = authoring::UiPicture(scene, "KeyAimMarker", *field.hud.canvas,
                                        {{0, 0}, {}, {90, 90}}, "crosshairs");
    // The marker starts hidden, and KeyAim holds the reference through which it can be shown.
    marker.enabled = false;
    aim.marker = &marker;
}

}  // namespace

// Needs a field whose HUD, tongue and save service are already filled in. The settings panel comes
// before the pause menu, and the menu before the HUD button, since each is handed the one built
// ahead of it.
PauseController& BuildPauseAndKeys(engine::Scene& scene, const PlayField& field) {
    field.hud.canvas->GetComponent<engine::Canvas>()->navigable = false;
    SettingsPanel& settings = BuildSettingsPanel(scene);
    PauseController& pause = BuildPauseMenu(scene, settings);
    BuildPauseButton(scene, *field.hud.canvas, pause);
    BuildKeyAim(scene, field);
    BuildFocusFrame(scene);
    return pause;
}

}  // namespace snaptongue::content
