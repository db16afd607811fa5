/*
 * Steps the engine's settings from the rows of a panel and shows their current values as text. The
 * panel keeps no copy of a setting: Step changes the engine's settings and Refresh reads them back
 * through ValueText. Whether it is open is likewise read from the canvas's enabled flag, and while
 * open it refreshes every frame, so changes made elsewhere appear too.
 */
#include "game/ui/settings_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"

namespace snaptongue {

namespace {
std::string Percent(int value) {
    return std::to_string(value) + " %";
}
std::string OnOff(bool on) {
    return on ? "On" : "Off";
}

// The listed shape `direction` steps from the current size (the nearest one by area when the
// window has a size of its own), among those the display has room for.
SettingsPanel::WindowShape StepShape(const engine::Settings& settings, int direction) {
    const engine::Vec2 now = settings.WindowSize();
    std::vector<SettingsPanel::WindowShape> sizes;
    for (const SettingsPanel::WindowShape& shape : SettingsPanel::kWindowSizes)
        if (settings.FitsDisplay(shape.width, shape.height)) sizes.push_back(shape);
    // When no listed shape fits the display, the current size is returned in whole pixels, so the
    // step keeps the window as it is.
    if (sizes.empty()) return {static_cast<int>(now.x), static_cast<int>(now.y)};
    const int count = static_cast<int>(sizes.size());
    // Stays -1 for a window smaller than every shape: at 800 x 600 a step on gives index 0, and a
    // step back is clamped to 0 as well. The search relies on kWindowSizes rising in area.
    int at = -1;  // the last listed shape no larger than the window
    for (int i = 0; i < count; ++i)
        if (sizes[i].width * sizes[i].height <= now.x * now.y) at = i;
    // Area alone is not enough, since a different shape can have a similar area; both sides must
    // match. At 1366 x 768 the last shape no larger is 1280 x 720, so back gives 1280 x 720 and on
    // gives 1600 x 900. From a listed 1280 x 720, back gives 1024 x 768.
    const bool listed = at >= 0 && sizes[at].width == now.x && sizes[at].height == now.y;
    // Off the list, a step back lands on the listed shape just below.
    const int next = direction > 0 ? at + 1 : listed ? at - 1 : at;
    // Clamping makes the list stop at its ends instead of wrapping round.
    return sizes[std::clamp(next, 0, count - 1)];
}
}  // namespace

void SettingsPanel::Awake() {
    Close();
}

void SettingsPanel::Update() {
    // F11 or Alt+Enter may change full screen while it shows.
    if (IsOpen()) Refresh();
}

void SettingsPanel::Open() {
    if (settingsCanvas) settingsCanvas->enabled = true;
    Refresh();
}

void SettingsPanel::Close() {
    if (settingsCanvas) settingsCanvas->enabled = false;
}

bool SettingsPanel::IsOpen() const {
    return settingsCanvas && settingsCanvas->enabled;
}

void SettingsPanel::Step(Row row, int direction) {
    engine::Settings& s = engine().settings();
    switch (row) {
        case Row::MusicVolume:
            // The direction scales the step: from 70, a step back passes 60 to the setter.
            s.SetMusicVolume(s.MusicVolume() + direction * kVolumeStep);
            break;
        case Row::EffectsVolume:
            s.SetEffectsVolume(s.EffectsVolume() + direction * kVolumeStep);
            break;
        case Row::GameSpeed:
            s.SetGameSpeed(s.GameSpeed() + direction * kVolumeStep);
            break;
        case Row::Fullscreen:
            s.SetFullscreen(!s.Fullscreen());
            break;
        case Row::WindowSize: {
            const WindowShape shape = StepShape(s, direction);
            s.SetWindowSize(shape.width, shape.height);
            break;
        }
        case Row::Vibration:
            s.SetVibration(!s.Vibration());
            break;
        case Row::ReducedMotion:
            s.SetReducedMotion(!s.ReducedMotion());
            break;
    }
    // Shows the value the settings now hold, which need not be the one asked for.
    Refresh();
}

const char* SettingsPanel::RowName(Row row) {
    switch (row) {
        case Row::MusicVolume:
            return "Music volume";
        case Row::EffectsVolume:
            return "Effects volume";
        case Row::GameSpeed:
            return "Game speed";
        case Row::Fullscreen:
            return "Full screen";
        case Row::WindowSize:
            return "Window size";
        case Row::Vibration:
            return "Vibration";
        case Row::ReducedMotion:
            return "Reduced motion";
    }
    return "";
}

std::string SettingsPanel::ValueText(Row row) const {
    const engine::Settings& s = engine().settings();
    switch (row) {
        case Row::MusicVolume:
            return Percent(s.MusicVolume());
        case Row::EffectsVolume:
            return Percent(s.EffectsVolume());
        case Row::GameSpeed:
            return Percent(s.GameSpeed());
        case Row::Fullscreen:
            return OnOff(s.Fullscreen());
        case Row::WindowSize: {
            const engine::Vec2 size = s.WindowSize();
            return std::to_string(static_cast<int>(size.x)) + " x " +
                   std::to_string(static_cast<int>(size.y));
        }
        case Row::Vibration:
            return OnOff(s.Vibration());
        case Row::ReducedMotion:
            return OnOff(s.ReducedMotion());
    }
    return "";
}

void SettingsPanel::Refresh() {
    // The index doubles as the Row, so values must follow the enum's order and kRowCount must
    // match its length. Rows without a text are skipped.
    for (int i = 0; i < kRowCount; ++i)
        if (values[i]) values[i]->text = ValueText(static_cast<Row>(i));
}

}  // namespace snaptongue
