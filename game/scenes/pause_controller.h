#pragma once
// The pause of a play scene: the pause key (P, the pad's Start), the HUD's pause button, and
// the window losing the focus open the pause menu and stop play (engine pause); "Resume" or
// the pause key again goes on, "Settings" opens the settings over it, "Menu" goes back to the
// level select. The life refill clock is wall time: it runs on through a pause.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
}

namespace snaptongue {

class LevelManager;
class SettingsPanel;

class PauseController : public engine::Component {
  public:
    engine::Ref<engine::Canvas> pauseCanvas;
    engine::Ref<SettingsPanel> settingsPanel;  // may be absent
    engine::Ref<LevelManager> levelManager;    // looked up when the scene starts

    PauseController() { updateWhilePaused = true; }
    // Hidden from the moment the scene is built.
    void Awake() override;
    void Start() override;
    void Update() override;

    void Pause();
    void Resume();
    void OpenSettings();
    void BackToMenu();
    bool IsPaused() const;

  private:
    bool wasAway = false;
};

}  // namespace snaptongue
