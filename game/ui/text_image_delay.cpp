/*
 * Makes the entity's text, or its image if it has no text, invisible at the start and fades it
 * back to its authored alpha after a delay.
 */
#include "game/ui/text_image_delay.h"

#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"

namespace snaptongue {

void TextImageDelay::Start() {
    thisText = GetComponent<engine::UIText>();
    if (!thisText) {
        thisImage = GetComponent<engine::UIImage>();
        isImage = true;
    }
    if (!thisText && !thisImage) return;
    startingAlpha = Alpha();
    Alpha() = 0;
}

float& TextImageDelay::Alpha() const {
    return isImage ? thisImage->color.a : thisText->color.a;
}

void TextImageDelay::Update() {
    delayDuration -= DeltaTime();
    if (delayDuration >= 0) return;
    if (isImage ? !thisImage : !thisText) return;
    // Alpha rises by 1 per second, so an authored alpha of 0.5 takes about half a second.
    if (Alpha() < startingAlpha) Alpha() += DeltaTime();
}

}  // namespace snaptongue
