#pragma once
// The settings screen, from the title menu and the pause menu: one row per setting, each with a
// step back ("<") and a step on (">") around its value: the music and effects volumes and the
// game speed in steps of 10 %, full screen, the window size (a list of shapes from 4:3 to
// 21:9), vibration and reduced motion. Every step is stored and applied at once
// (engine/core/settings.h); "Done" closes it.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class UIText;
}  // namespace engine

namespace snaptongue {

class SettingsPanel : public engine::Component {
  public:
    enum class Row {
        MusicVolume,
        EffectsVolume,
        GameSpeed,
        Fullscreen,
        WindowSize,
        Vibration,
        ReducedMotion,
    };
    static constexpr int kRowCount = 7;
    static constexpr int kVolumeStep = 10;

    struct WindowShape {
        int width;
        int height;
    };
    static constexpr std::array<WindowShape, 5> kWindowSizes{
        {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1080}}};

    engine::Ref<engine::Canvas> settingsCanvas;
    std::array<engine::Ref<engine::UIText>, kRowCount> values;  // by Row

    SettingsPanel() { updateWhilePaused = true; }
    void Awake() override;
    void Update() override;

    void Open();
    void Close();
    bool IsOpen() const;
    // One step back (-1) or on (+1); a choice of two flips either way.
    void Step(Row row, int direction);

    static const char* RowName(Row row);
    std::string ValueText(Row row) const;

  private:
    void Refresh();
};

}  // namespace snaptongue
