#include "content/scenery.h"

#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/cover_view.h"
#include "engine/render/edge_fade.h"
#include "engine/render/sprite_renderer.h"

namespace snaptongue::content {
namespace {

constexpr engine::Vec2 kFieldCentre{9, 5};
// The painted pictures reach 3.5 units past the field on either side and 2 above and below
// (tools/scenery/make_scenery.py), enough to cover every screen from 4:3 to 21:9.
constexpr engine::Vec2 kPictureCorner{-3.5f, -2};
constexpr engine::Vec2 kCloudsStart{10, 7.4f};
constexpr float kCloudMass = 1.4f;  // the start's one push then drifts them at 0.3 units/s
constexpr float kCloudFade = 4;     // world units: some 13 seconds of the drift

}  // namespace

engine::Camera& BuildFieldCamera(engine::Scene& scene) {
    engine::Entity& camera = scene.CreateEntity("Main Camera");
    camera.transform().SetPosition(kFieldCentre);
    auto& view = camera.AddComponent<engine::Camera>();
    view.backgroundColor = {0.12f, 0.2f, 0.12f, 1};
    return view;
}

BackgroundController& BuildScenery(engine::Scene& scene) {
    engine::Entity& background = scene.CreateEntity("Background");
    background.transform().SetPosition(kPictureCorner);
    auto& picture = background.AddComponent<engine::SpriteRenderer>();
    picture.sortingLayer = kLayerBackground;
    background.AddComponent<engine::CoverView>().centre = kFieldCentre;
    engine::Entity& clouds = scene.CreateEntity("Clouds");
    clouds.transform().SetPosition(kCloudsStart);
    clouds.AddComponent<engine::SpriteRenderer>().sortingLayer = kLayerClouds;
    auto& body = clouds.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetMass(kCloudMass);
    // The layer is moved back to the right as it leaves on the left: a wide screen shows both
    // places, so it fades out on its way to the one and in from the other.
    auto& fade = clouds.AddComponent<engine::EdgeFade>();
    fade.leftGone = BackgroundController::kCloudExitX;
    fade.rightGone = BackgroundController::kCloudReentryX;
    fade.stretch = kCloudFade;
    auto& controller =
        scene.CreateEntity("BackgroundController").AddComponent<BackgroundController>();
    controller.backgroundImage = &picture;
    controller.clouds_rB2D = &body;
    return controller;
}

BackgroundController& BuildScenery(engine::Scene& scene, int biome,
                                   BackgroundController::EDayNightMode mode) {
    BackgroundController& controller = BuildScenery(scene);
    controller.LoadImage(biome, mode);
    return controller;
}

}  // namespace snaptongue::content
