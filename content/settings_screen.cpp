// The settings screen: a dialog with one row per setting ("<" value ">") and "Done".

#include <string>

#include "content/authoring.h"
#include "content/desktop_ui.h"
#include "content/menu_parts.h"
#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_text.h"
#include "game/ui/settings_panel.h"

namespace snaptongue::content {

namespace {
constexpr float kRowHeight = 92;
constexpr engine::Vec2 kPanelSize{1240, 1000};
}  // namespace

// The SettingsPanel component sits on its own entity and reaches the dialog through settingsCanvas
// and the value labels stored below.
SettingsPanel& BuildSettingsPanel(engine::Scene& scene) {
    const Dialog dialog =
        BuildDialog(scene, "Settings", kCanvasSettings, kPanelSize, "Settings", "");
    engine::Entity& panel = dialog.panel;
    auto& settings = scene.CreateEntity("SettingsPanel").AddComponent<SettingsPanel>();
    settings.settingsCanvas = &dialog.canvas;
    const engine::Ref<SettingsPanel> target(settings);
    // Measured from the panel's centre: 1000 / 2 - 215 = 285, then 193, 101 and so on. "Done"
    // reaches up to -345, so a seventh row at -267, 90 high, still clears it; an eighth at -359
    // would not, and needs a taller panel.
    const float top = kPanelSize.y / 2 - 215;
    for (int i = 0; i < SettingsPanel::kRowCount; ++i) {
        const auto row = static_cast<SettingsPanel::Row>(i);
        const std::string name = SettingsPanel::RowName(row);
        const float y = top - i * kRowHeight;
        // Clear of the panel's inner frame, which runs about 70 units inside its edge.
        authoring::UiLabel(scene, name + " Label", panel, {{0.5f, 0.5f}, {-270, y}, {480, 90}},
                           name, {46, kMenuInk, engine::TextAlign::MiddleLeft});
        // Runs at once, so it may capture by reference; the click handler it makes outlives the
        // loop and therefore copies the target, row and direction.
        auto step = [&](const char* label, float x, int direction) {
            authoring::UiButton(scene, name + " " + label, panel, {{0.5f, 0.5f}, {x, y}, {100, 86}},
                                label, [target, row, direction] {
                                    if (target) target->Step(row, direction);
                                });
        };
        // Across the row, "<" covers x from 60 to 160, the value 170 to 430 and ">" 440 to 540,
        // just inside the frame at 550.
        step("<", 110, -1);
        // Indexed by row number, so values[i] must stay the label of the row that the buttons
        // beside it step.
        settings.values[i] = &authoring::UiLabel(
            scene, name + " Value", panel, {{0.5f, 0.5f}, {300, y}, {260, 90}}, "", {46, kMenuInk});
        step(">", 490, 1);
    }
    authoring::UiButton(scene, "SettingsDone", panel,
                        {{0.5f, 0.5f}, {0, -kPanelSize.y / 2 + 100}, {300, 110}}, "Done",
                        authoring::Call(target, &SettingsPanel::Close));
    // The header only: no body text under it.
    dialog.body.entity().SetActive(false);
    return settings;
}

// Needs the panel built beforehand; several buttons may open the same one.
void BuildSettingsButton(engine::Scene& scene, engine::Entity& parent,
                         const authoring::Place& place, SettingsPanel& panel) {
    const engine::Ref<SettingsPanel> target(panel);
    authoring::UiButton(scene, "SettingsButton", parent, place, "Settings",
                        authoring::Call(target, &SettingsPanel::Open));
}

}  // namespace snaptongue::content
