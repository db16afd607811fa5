/*
 * Turns an image for as long as its canvas is enabled; RemovePopup only disables the canvas, and
 * the routine ends when it next checks.
 */
#include "game/ui/popup_load_image.h"

#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"

namespace snaptongue {

void Popup_LoadImage::Awake() {
    if (notificationCanvas) notificationCanvas->enabled = false;
}

bool Popup_LoadImage::CanvasShown() const {
    return notificationCanvas && notificationCanvas->enabled;
}

void Popup_LoadImage::ActivateCanvas() {
    if (notificationCanvas) notificationCanvas->enabled = true;
    // The canvas has to be enabled first, or Spin would end at its first check.
    StartRoutine("Spin", Spin());
}

void Popup_LoadImage::RemovePopup() {
    if (notificationCanvas) notificationCanvas->enabled = false;
}

engine::Routine Popup_LoadImage::Spin() {
    while (CanvasShown()) {
        if (loadImage) loadImage->entity().transform().Rotate(DeltaTime() * kDegreesPerSecond);
        co_await engine::NextFrame{};
    }
}

}  // namespace snaptongue
