/*
 * Checks what surrounds play: the background and cloud pictures, the camera's shake, an element
 * pinned to a world point and a sprite that fades. Most tests build a bare scene with the
 * component under test, keep pointers into it, step the headless game and compare positions,
 * sprites or colours; the name tests need no scene at all. The field is 18 x 10 units with its
 * middle at {9, 5}, and much of the arithmetic here rests on that. The pointers last as long as
 * `game` does.
 */
#include <gtest/gtest.h>

#include "content/authoring.h"
#include "content/scenery.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "game/frog/camera_controller.h"
#include "game/ui/background_controller.h"
#include "game/ui/fade_in_out.h"
#include "game/ui/world_point_pin.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

using Mode = BackgroundController::EDayNightMode;

struct Scenery {
    BackgroundController* controller = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* clouds = nullptr;
    engine::RigidBody* cloudBody = nullptr;
};

// The controller is handed the cloud body but not the cloud renderer, which sits on the same
// entity. Tests that watch the drift pass their own starting place.
Scenery BuildScenery(engine::Scene& s, engine::Vec2 cloudsAt = {10, 7}) {
    Scenery parts;
    parts.background = &s.CreateEntity("Background").AddComponent<engine::SpriteRenderer>();
    engine::Entity& clouds = s.CreateEntity("Clouds");
    clouds.transform().SetPosition(cloudsAt);
    parts.clouds = &clouds.AddComponent<engine::SpriteRenderer>();
    parts.cloudBody = &clouds.AddComponent<engine::RigidBody>();
    parts.controller = &s.CreateEntity("Controller").AddComponent<BackgroundController>();
    parts.controller->backgroundImage = parts.background;
    parts.controller->clouds_rB2D = parts.cloudBody;
    return parts;
}

TEST(BackgroundController, NamesFollowBiomeAndTimeOfDay) {
    EXPECT_EQ(BackgroundController::BackgroundImageName(3, Mode::night), "3 night");
    EXPECT_EQ(BackgroundController::CloudImageName(3, Mode::night), "3 cloud night");
    EXPECT_EQ(BackgroundController::BackgroundImageName(1, Mode::sunrise), "1 sunrise");
    EXPECT_EQ(BackgroundController::CloudImageName(5, Mode::day), "5 cloud day");
    // 7 is none of the four modes, and the name comes back empty instead of half made.
    EXPECT_EQ(BackgroundController::BackgroundImageName(2, static_cast<Mode>(7)), "");
}

TEST(BackgroundController, EveryBiomeHasItsFourBackgroundsAndClouds) {
    Scenery p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildScenery(s); });
    // Five zones by four modes make 20 pairs, each with a background and a cloud picture. The
    // ASSERT stops at the first gap and prints the name that was looked for.
    for (int zone = 1; zone <= 5; ++zone) {
        for (Mode mode : {Mode::day, Mode::sunset, Mode::night, Mode::sunrise}) {
            p.controller->LoadImage(zone, mode);
            ASSERT_TRUE(p.controller->BackgroundTexture())
                << BackgroundController::BackgroundImageName(zone, mode);
            ASSERT_TRUE(p.controller->CloudTexture())
                << BackgroundController::CloudImageName(zone, mode);
        }
    }
}

TEST(BackgroundController, SpritesCoverTheWholePictureFromTheirCorner) {
    Scenery p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildScenery(s); });
    p.controller->LoadImage(2, Mode::sunset);
    EXPECT_EQ(p.background->sprite.image->name(), "2 sunset");
    EXPECT_EQ(p.clouds->sprite.image->name(), "2 cloud sunset");
    EXPECT_EQ(p.background->sprite.pivot, (engine::Vec2{0, 0}));
    // 100 pixels per unit: the 2500 x 1400 picture reaches past the 18 x 10 field, 3.5 units
    // on either side and 2 above and below, from a corner placed to match.
    EXPECT_EQ(p.background->sprite.WorldSize(), (engine::Vec2{25, 14}));
}

TEST(Scenery, CoversEveryLandscapeShapeAndKeepsTheFieldWhereItIs) {
    // The shapes run from 1.25 (1280 x 1024) to 3.56 (3840 x 1080). Those two lie outside the
    // range that the picture was painted for and are the ones where it may be scaled or moved.
    for (engine::Vec2 screen : {engine::Vec2{1024, 768}, {1920, 1080}, {2340, 1080},
                                {2560, 1080}, {3840, 1080}, {1280, 1024}}) {
        engine::SpriteRenderer* picture = nullptr;
        // A new game for each shape, since the screen size is given when the game is made.
        auto game = OneScene(
            [&](engine::Scene& s) {
                content::BuildFieldCamera(s);
                picture = content::BuildScenery(s, 1, Mode::day).backgroundImage.get();
            },
            testsupport::HeadlessOptions().Screen(int(screen.x), int(screen.y)));
        game->StepFrames(1);
        const engine::Camera& camera = *engine::Camera::Main(game->scene());
        const engine::Rect drawn = camera.DrawnWorld(screen);
        const engine::Transform& t = picture->transform();
        // The x scale is applied to both sides, so this counts on the picture being scaled evenly.
        const engine::Vec2 size = picture->sprite.WorldSize() * t.LossyScale().x;
        const engine::Vec2 corner = t.Position().xy();
        // The four comparisons ask that the picture reach every edge of what is drawn; it may go
        // past them, but a gap at one edge fails.
        EXPECT_LE(corner.x, drawn.x) << screen.x << "x" << screen.y;
        EXPECT_LE(corner.y, drawn.y) << screen.x << "x" << screen.y;
        EXPECT_GE(corner.x + size.x, drawn.x + drawn.width) << screen.x << "x" << screen.y;
        EXPECT_GE(corner.y + size.y, drawn.y + drawn.height) << screen.x << "x" << screen.y;
        // From 4:3 to 21:9 the picture is painted wide enough: it keeps its size and place.
        if (screen.x / screen.y >= 4.0f / 3 && screen.x / screen.y <= 2.4f) {
            // 2560 x 1080 is 2.37 and so falls under the 2.4 limit.
            EXPECT_EQ(t.LossyScale().x, 1) << screen.x << "x" << screen.y;
            EXPECT_EQ(corner, (engine::Vec2{-3.5f, -2}));
        }
        // The field is where it was: the camera still fits it to the screen.
        EXPECT_NEAR(camera.WorldToScreenPoint({9, 5}, screen).x, screen.x / 2, 1e-3);
    }
}

TEST(BackgroundController, AnUnknownModeKeepsThePicturesAlreadyHeld) {
    Scenery p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildScenery(s); });
    p.controller->LoadImage(2, Mode::sunset);
    // Emptied by hand, so that a picture found afterwards can only have been put there by the
    // second LoadImage.
    p.background->sprite = {};
    p.controller->LoadImage(2, static_cast<Mode>(7));
    EXPECT_EQ(p.controller->BackgroundTexture()->name(), "2 sunset");
    ASSERT_TRUE(p.background->sprite.image);  // rebuilt from what is held
    EXPECT_EQ(p.background->sprite.image->name(), "2 sunset");
}

TEST(BackgroundController, AMissingPictureLeavesTheSpriteEmpty) {
    Scenery p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildScenery(s); });
    // The mode is a real one but the zone is past the five that have pictures, so it is the
    // picture that is lacking and not the mode.
    p.controller->LoadImage(9, Mode::day);
    EXPECT_FALSE(p.controller->BackgroundTexture());
    EXPECT_TRUE(p.background->sprite.Empty());
}

// The clouds start at x = 0, so the first pass is a short one. Each return lifts them by 0.1, to
// 7.1, 7.2 and 7.3, counted from the starting height.
TEST(BackgroundController, CloudsDriftLeftAndComeBackHigherEachPass) {
    Scenery p;
    auto game = OneScene([&](engine::Scene& s) {
        p = BuildScenery(s, {0, 7});
        p.cloudBody->SetMass(0.05f);  // a light layer, so that a pass takes seconds
    });
    game->StepFrames(2);
    EXPECT_LT(p.cloudBody->Velocity().x, 0);
    for (int pass = 1; pass <= 3; ++pass) {
        while (p.cloudBody->Position().x > 18) game->StepFrames(1);
        // By now the clouds have come in from the right, so the next loop follows this pass to its
        // exit and not the jump before it.
        game->StepSeconds(0.1);
        while (p.cloudBody->Position().x >= BackgroundController::kCloudExitX) game->StepFrames(1);
        // The jump back to the right is made in the frame after the exit is passed.
        game->StepFrames(1);
        EXPECT_NEAR(p.cloudBody->Position().y, 7 + 0.1f * pass, 1e-4f) << pass;
        EXPECT_NEAR(p.cloudBody->Position().x, 19, 0.2f);  // one step after the move
    }
}

// The first shake would run for 3 s. It is cut at 0.5 s by one of 0.2 s, and 0.3 s later nothing
// may be shaking, which fails if the first is still running.
TEST(CameraController, ANewShakeCutsTheRunningOneAndEndsAtRest) {
    CameraController* shaker = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& camera = s.CreateEntity("Camera");
        camera.transform().SetPosition({9, 5});
        shaker = &camera.AddComponent<CameraController>();
    });
    game->StepFrames(1);
    shaker->ShakeCamera(3.0f, 0.2f);
    game->StepSeconds(0.5);
    const engine::Vec3 offset = shaker->transform().LocalPosition() - engine::Vec3{9, 5, 0};
    EXPECT_GT(offset.Length(), 0);
    // The second argument of ShakeCamera bounds how far the camera strays; the small extra is for
    // rounding.
    EXPECT_LE(offset.Length(), 0.2f + 1e-5f);
    shaker->ShakeCamera(0.2f, 0.1f);
    game->StepSeconds(0.3);
    EXPECT_FALSE(shaker->IsShaking());
    // The second shake began while the camera was off its place, so it must go back to where the
    // camera stood before the first and not to where it found it.
    EXPECT_EQ(shaker->transform().LocalPosition(), (engine::Vec3{9, 5, 0}));
}

TEST(WorldPointPin, HoldsItsElementOverTheWorldPoint) {
    engine::Camera* camera = nullptr;
    engine::RectTransform* rect = nullptr;
    testsupport::HeadlessOptions options;
    options.width = 1024;  // 4:3, so the field has bars above and below
    options.height = 768;
    auto game = OneScene(
        [&](engine::Scene& s) {
            engine::Entity& cam = s.CreateEntity("Camera");
            cam.transform().SetPosition({9, 5});
            camera = &cam.AddComponent<engine::Camera>();
            engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
            auto& picture = authoring::UiPicture(s, "Arrow", canvas, {}, "angle_arrow");
            auto& pin = picture.entity().AddComponent<WorldPointPin>();
            // Near the foot of the field and not in its middle, where a mapping that forgot the
            // bars could still come out right.
            pin.worldPoint = {9, 0.8f};
            pin.cam = camera;
            rect = picture.entity().GetComponent<engine::RectTransform>();
        },
        options);
    game->StepFrames(1);
    // Taken from the same camera that the pin uses, so the test holds the pin to the camera's
    // mapping and not to fixed pixels.
    const engine::Vec2 expected = camera->WorldToScreenPoint({9, 0.8f, 0}).xy();
    EXPECT_NEAR(rect->ScreenPivot().x, expected.x, 0.01f);
    EXPECT_NEAR(rect->ScreenPivot().y, expected.y, 0.01f);
}

TEST(FadeInOut, WaitsThenFadesOverItsLength) {
    engine::SpriteRenderer* sprite = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& e = s.CreateEntity("Puff");
        sprite = &e.AddComponent<engine::SpriteRenderer>();
        auto& fade = e.AddComponent<FadeInOut>();
        fade.waitDuration = 0.5f;
        fade.timeDuration = 1.0f;
    });
    // The looks fall at 0.45 s (still waiting), 1.0 s (halfway through the fade, 0.5 s after the
    // wait) and 1.6 s (past the end at 1.5 s).
    game->StepSeconds(0.45);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    game->StepSeconds(0.55);
    // The tolerance of 0.05 is three frames of fading at 60 frames a second.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    game->StepSeconds(0.6);
    // The last step may carry the alpha a little below zero, so the test does not ask for exactly
    // 0.
    EXPECT_LE(sprite->color.a, 0);
}

}  // namespace
}  // namespace snaptongue::testing
