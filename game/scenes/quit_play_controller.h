#pragma once
// The back key's quit dialog. The back key (Escape, the pad's B) shows it, except on iPhone,
// iPad and macOS players, whose platforms have no back key convention; "yes" ends the game,
// "no" hides it. While it shows, the scene waits behind it (the bugs and the clock stop), and
// it answers the back key in a pause too.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
}

namespace snaptongue {

class LevelManager;

class QuitPlayController : public engine::Component {
  public:
    engine::Ref<LevelManager> levelManager;  // looked up when the scene starts
    engine::Ref<engine::Canvas> quitCanvas;

    QuitPlayController() { updateWhilePaused = true; }
    // Hidden from the moment the scene is built: a press in its first frame is the field's.
    void Awake() override { DisableCanvas(); }
    void Start() override;
    void Update() override;

    void DisableCanvas();  // "no"
    void QuitGame();       // "yes"
};

}  // namespace snaptongue
