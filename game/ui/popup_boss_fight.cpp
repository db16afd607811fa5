/*
 * Shows a text banner with a sound, then leaves the rest to two separate named routines, one for
 * the camera shake and one for the removal. No flag is kept beside the canvas: its enabled state
 * is what IsShown reports.
 */
#include "game/ui/popup_boss_fight.h"

#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/camera_controller.h"

namespace snaptongue {

void Popup_BossFight::Awake() {
    if (notificationCanvas) notificationCanvas->enabled = false;
}

void Popup_BossFight::SetMessage(const std::string& textIn) {
    if (notificationText) notificationText->text = textIn;
    if (notificationCanvas) notificationCanvas->enabled = true;
    if (audioSoundFX) audioSoundFX->PlayBossFX();
    // Starting a named routine replaces the running one: a second banner restarts both timers.
    StartRoutine("ShakeAfter1", ShakeAfter1());
    // Were the old timer left running, a banner set 2 seconds after another would vanish after 1
    // second instead of 3.
    StartRoutine("RemoveAfter3", RemoveAfter3());
}

// Does not stop the timers, so a shake still pending happens even after an early removal.
void Popup_BossFight::RemovePopup() {
    if (notificationText) notificationText->text.clear();
    if (notificationCanvas) notificationCanvas->enabled = false;
}

bool Popup_BossFight::IsShown() const {
    return notificationCanvas && notificationCanvas->enabled;
}

engine::Routine Popup_BossFight::ShakeAfter1() {
    co_await engine::WaitSeconds{kShakeDelay};
    if (cameraController) cameraController->ShakeCamera(kShakeDuration, kShakeFactor);
}

engine::Routine Popup_BossFight::RemoveAfter3() {
    co_await engine::WaitSeconds{kShowSeconds};
    RemovePopup();
}

}  // namespace snaptongue
