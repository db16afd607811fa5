// Camera: the 18 x 10 field fitted into any landscape screen with bars, and the projection
// both ways.
#include "engine/render/camera.h"

#include "engine/render/cover_view.h"
#include "engine/render/edge_fade.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/headless_game.h"

namespace {

// A screen size and the part of it the field should fill, both in pixels.
struct CameraCase {
    float width, height;
    engine::Rect viewport;
};

TEST(Camera, FitsTheFieldWithBarsOnTheLongSides) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    auto& e = game.scene().CreateEntity("cam");
    e.transform().SetPosition({9, 5});
    auto& cam = e.AddComponent<engine::Camera>();
    // The scale is the smaller of width / 18 and height / 10, and what is left over is split
    // evenly between the two bars. For 1280 x 720 that is 71.11 pixels a unit, not 72, so the
    // field is 711.11 high and each bar 4.44. For 2000 x 1000 the height decides: 100 pixels a
    // unit, 1800 wide, with 100 left on either side.
    for (const CameraCase& c :
         {CameraCase{1800, 1000, {0, 0, 1800, 1000}},
          CameraCase{1280, 720, {0, 4.4444f, 1280, 711.1111f}},  // bars above, below
          CameraCase{2000, 1000, {100, 0, 1800, 1000}},          // bars left, right
          CameraCase{1024, 768, {0, 99.5556f, 1024, 568.8889f}}}) {
        const engine::Rect v = cam.ViewportPixels({c.width, c.height});
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3) << c.width;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3) << c.width;
        EXPECT_NEAR(v.width, c.viewport.width, 1e-3) << c.width;
        EXPECT_NEAR(v.height, c.viewport.height, 1e-3) << c.width;
        // The field's corners land on the viewport's corners.
        const engine::Vec3 top = cam.WorldToScreenPoint({18, 10}, {c.width, c.height});
        EXPECT_NEAR(top.x, v.x + v.width, 1e-3);
        EXPECT_NEAR(top.y, v.y + v.height, 1e-3);
    }
}

TEST(Camera, DrawsTheWorldOverAWholeLandscapeScreenAndKeepsPortraitBars) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    auto& e = game.scene().CreateEntity("cam");
    e.transform().SetPosition({9, 5});
    auto& cam = e.AddComponent<engine::Camera>();
    // 4:3 shows 1.75 units more above and below the field, 21:9 about 2.85 beside it.
    const engine::Rect tall = cam.DrawnWorld({1024, 768});
    EXPECT_NEAR(tall.x, 0, 1e-3);
    EXPECT_NEAR(tall.y, -1.75f, 1e-3);
    EXPECT_NEAR(tall.height, 13.5f, 1e-3);
    const engine::Rect wide = cam.DrawnWorld({2560, 1080});
    // The height decides the scale here: 1080 pixels for 10 units is 108 a unit, so the screen is
    // about 23.7 units wide. Half of that to the left of the camera at x = 9 gives about -2.85.
    EXPECT_NEAR(wide.x, 9 - 5 * 2560.0f / 1080, 1e-3);
    EXPECT_NEAR(wide.y, 0, 1e-3);
    // A portrait screen draws the field only, between bars.
    const engine::Rect portrait = cam.DrawnWorld({720, 1280});
    // At 18 units across 720 pixels the whole screen would be 32 units high, yet the drawn height
    // stays at the field's 10.
    EXPECT_NEAR(portrait.x, 0, 1e-3);
    EXPECT_NEAR(portrait.width, 18, 1e-3);
    EXPECT_NEAR(portrait.height, 10, 1e-3);
}

TEST(CoverView, GrowsAPictureAboutItsCentreOnlyWhenItFallsShort) {
    // Seen from the centre, the picture reaches 12.5 units to each side and 7 up and down. A drawn
    // area that reaches further sets the scale: 18 / 12.5 = 1.44 for the 36 wide one, 9 / 7 for
    // the square. One that reaches less leaves it at 1, so the picture is never shrunk.
    const engine::Rect picture{-3.5f, -2, 25, 14};
    const engine::Vec2 centre{9, 5};
    struct Case {
        engine::Rect drawn;
        float scale;
    };
    for (const Case& c : {Case{{0, 0, 18, 10}, 1},                  // the field itself
                          Case{{-3, -1.75f, 24, 13.5f}, 1},         // within the painting
                          Case{{-9, 0, 36, 10}, 18.0f / 12.5f},     // 32:9: the sides fall short
                          Case{{0, -4, 18, 18}, 9.0f / 7}}) {       // square: sky and ground do
        EXPECT_NEAR(engine::CoverView::CoverScale(picture, c.drawn, centre), c.scale, 1e-4)
            << c.drawn.width << "x" << c.drawn.height;
    }
}

// With these values the left fade runs from x = -5 to -1 and the right one from 15 to 19. At -3,
// two of the four units are covered, which gives 0.5; at 18 one is left, which gives 0.25. Beyond
// either end the opacity stays at 0.
TEST(EdgeFade, ClearAtEitherEndFullBetweenLinearOverItsStretch) {
    engine::EdgeFade fade;
    fade.leftGone = -5;
    fade.rightGone = 19;
    fade.stretch = 4;
    for (auto [x, opacity] : {std::pair{-6.0f, 0.0f}, {-5.0f, 0.0f}, {-3.0f, 0.5f}, {-1.0f, 1.0f},
                              {9.0f, 1.0f}, {15.0f, 1.0f}, {18.0f, 0.25f}, {19.5f, 0.0f}})
        EXPECT_NEAR(fade.Opacity(x), opacity, 1e-6) << x;
}

TEST(Camera, ProjectionRoundTripsAndFollowsTheCameraAndItsSize) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "",
                                   testsupport::HeadlessOptions().Screen(1280, 720));
    auto& e = game.scene().CreateEntity("cam");
    e.transform().SetPosition({9, 5});
    auto& cam = e.AddComponent<engine::Camera>();
    // The last point lies outside the field, where the projection has to hold as well. The third
    // has a depth of its own, which must come back unchanged, hence the exact comparison of z.
    for (engine::Vec3 p : {engine::Vec3{0, 0, 0}, {9, 5, 0}, {17.5f, 0.25f, 3}, {-2, 12, 0}}) {
        const engine::Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
        EXPECT_EQ(back.z, p.z);
    }
    EXPECT_NEAR(cam.WorldToScreenPoint({9, 5}).x, 640, 1e-3);
    e.transform().SetPosition({10, 5});  // a shake to the right moves the world left
    // One unit is 1280 / 18, about 71.1 pixels, so the point moves from 640 to about 568.9.
    EXPECT_NEAR(cam.WorldToScreenPoint({9, 5}).x, 640 - 1280.0f / 18, 1e-3);
    // The orthographic size is half the visible height: 2.5 shows 5 units where the field's 10
    // were, which doubles the pixels per unit from 71.1 to 142.2.
    cam.orthographicSize = 2.5f;  // zoomed in twice
    EXPECT_NEAR(cam.PixelsPerUnit(), 2 * 711.1111f / 10, 1e-2);
}

}  // namespace
