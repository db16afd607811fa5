/*
 * Creates the entities and wires their controllers to one another by pointer. Both builders start
 * from the HUD's crosshairs: one borrows its sprite and hangs the hint on it, the other climbs
 * from it to the HUD canvas. The crosshairs must therefore exist, with a sprite and under a
 * canvas, before either is called.
 */
#include "content/aiming_aid.h"

#include <string>

#include "content/authoring.h"
#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"
#include "game/frog/aimer_animation.h"
#include "game/frog/tongue.h"
#include "game/frog/zoom_controller.h"

namespace snaptongue::content {

namespace {

constexpr int kAimerFrames = 4;
constexpr engine::Vec2 kHintSize{170, 170};
// The hint swells and shrinks by 5 % and fades between clear and solid, a second each way.
constexpr float kHintSizeFactor = 5;
constexpr float kHintTimeFactor = 50;

// Looks exactly one level up, so the element must be a direct child of its canvas.
engine::Canvas& CanvasOf(engine::UIImage& element) {
    return *element.entity().transform().Parent()->GetComponent<engine::Canvas>();
}

}  // namespace

AimerAnimation& BuildAimingAid(engine::Scene& scene, engine::UIImage& crosshairs, Tongue& tongue) {
    auto& aid = scene.CreateEntity("AimerAnimation").AddComponent<AimerAnimation>();
    aid.tongue = &tongue;
    aid.aimer = &crosshairs;
    // Read at this moment, so the crosshairs need their resting sprite before the call.
    aid.stationaryAimer = crosshairs.sprite;
    // Image names count from 1, so "aimer_1" lands at index 0.
    for (int i = 1; i <= kAimerFrames; ++i)
        aid.aimer_sprite.push_back(authoring::ImageSprite(scene, "aimer_" + std::to_string(i)));
    aid.tapHereImage = &authoring::UiPicture(scene, "TapHereImage", crosshairs.entity(),
                                             {{0.5f, 0.5f}, {}, kHintSize}, "tap_here");
    aid.sizeFactor = kHintSizeFactor;
    aid.timeFactor = kHintTimeFactor;
    return aid;
}

ZoomController& BuildZoomIn(engine::Scene& scene, engine::UIImage& crosshairs) {
    engine::Entity& frog = authoring::MakeCanvas(scene, "FrogCanvas", kCanvasHud);
    auto& zoom = scene.CreateEntity("ZoomController").AddComponent<ZoomController>();
    zoom.frogCanvas = frog.GetComponent<engine::Canvas>();
    zoom.HUD = &CanvasOf(crosshairs);
    zoom.eyes =
        &authoring::UiPicture(scene, "Eyes", frog, {{0.5f, 0.5f}, {}, {780, 360}}, "frog_eyes");
    return zoom;
}

}  // namespace snaptongue::content
