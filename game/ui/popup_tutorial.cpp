/*
 * On the start button's press, begins the tutorial if the controller implements TutorialStart,
 * then hides the canvas from a routine once a short delay has passed.
 */
#include "game/ui/popup_tutorial.h"

#include "engine/uikit/canvas.h"
#include "game/ui/tutorial_start.h"

namespace snaptongue {

void Popup_Tutorial::RemovePopup() {
    if (auto* tutorial = dynamic_cast<TutorialStart*>(gameManager_Tutorial.get())) {
        tutorial->StartGame();
    }
    StartRoutine(HideAfterDelay());
}

engine::Routine Popup_Tutorial::HideAfterDelay() {
    co_await engine::WaitSeconds{kHideDelaySeconds};
    if (thisCanvas) thisCanvas->enabled = false;
}

}  // namespace snaptongue
