/*
 * Loads a zone's background and cloud pictures for a time of day and keeps the cloud layer
 * drifting. Start gives the cloud body one leftward push; after that Update only watches its x and
 * puts it back on the right, a little higher on each pass. LoadImage takes both picture names from
 * the same mode suffix, so the two layers show the same zone and time of day.
 */
#include "game/ui/background_controller.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image_library.h"
#include "engine/render/sprite_renderer.h"

namespace snaptongue {

namespace {

const char* ModeSuffix(BackgroundController::EDayNightMode mode) {
    using Mode = BackgroundController::EDayNightMode;
    switch (mode) {
        case Mode::day:
            return "day";
        case Mode::sunset:
            return "sunset";
        case Mode::night:
            return "night";
        case Mode::sunrise:
            return "sunrise";
    }
    // Reached only by a value cast from outside the four modes; the callers take null as "no such
    // picture".
    return nullptr;
}

// The whole texture, pivot at its bottom-left corner, 100 pixels per world unit.
engine::Sprite WholeTexture(const engine::ImageRef& image) {
    // Without an image the sprite is empty, and the size calls below are not reached.
    if (!image) return {};
    return engine::Sprite::Create(image, {0, 0, float(image->Width()), float(image->Height())},
                                  {0, 0}, BackgroundController::kPixelsPerUnit);
}

}  // namespace

std::string BackgroundController::BackgroundImageName(int zone, EDayNightMode mode) {
    const char* suffix = ModeSuffix(mode);
    return suffix ? std::to_string(zone) + " " + suffix : std::string();
}

std::string BackgroundController::CloudImageName(int zone, EDayNightMode mode) {
    const char* suffix = ModeSuffix(mode);
    return suffix ? std::to_string(zone) + " cloud " + suffix : std::string();
}

void BackgroundController::Start() {
    if (!clouds_rB2D) return;
    // Update adds to this stored height and not to the body's current y, so it must be set before
    // the first pass ends: a start at y 2 re-enters at 2.1, then at 2.2.
    priorCloudY = clouds_rB2D->Position().y;
    clouds_rB2D->AddForce({kCloudPush, 0});
}

void BackgroundController::Update() {
    if (!clouds_rB2D) return;
    if (clouds_rB2D->Position().x < kCloudExitX) {
        priorCloudY += kCloudRise;
        clouds_rB2D->SetPosition({kCloudReentryX, priorCloudY});
    }
}

void BackgroundController::LoadImage(int zone, EDayNightMode day_night) {
    // Another mode value loads nothing and keeps the pictures already held.
    if (ModeSuffix(day_night)) {
        cloudTexture = engine().images().Load(CloudImageName(zone, day_night));
        BGTexture = engine().images().Load(BackgroundImageName(zone, day_night));
    }
    // The sprites are set again even when nothing was loaded, from whatever textures are held; an
    // empty texture gives an empty sprite.
    if (clouds_rB2D)
        if (auto* clouds = clouds_rB2D->entity().GetComponent<engine::SpriteRenderer>())
            clouds->sprite = WholeTexture(cloudTexture);
    if (backgroundImage) backgroundImage->sprite = WholeTexture(BGTexture);
}

}  // namespace snaptongue
