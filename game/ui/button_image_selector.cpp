/*
 * Picks the sprite once, at start, by the running platform; an entity without an image is left as
 * it is.
 */
#include "game/ui/button_image_selector.h"

#include "engine/core/engine.h"
#include "engine/uikit/ui_image.h"
#include "game/services/apple_platform.h"

namespace snaptongue {

void ButtonImageSelector::Start() {
    if (auto* image = GetComponent<engine::UIImage>())
        image->sprite = IsApplePlatform(engine().platform()) ? appleSprite : androidSprite;
}

}  // namespace snaptongue
