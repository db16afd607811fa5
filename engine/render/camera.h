#pragma once
// Camera: orthographic, centred on its entity's position. The view (2 x orthographicSize high,
// `aspect` times that wide; 18 x 10 by default, the play field) is fitted into the screen with
// its aspect kept, so the field keeps its place and size whatever the window. On a landscape
// screen the world is drawn beyond the view too, over the whole screen (scenery painted wider
// than the field fills it); a portrait screen keeps bars above and below. Screen points are
// pixels with the origin at the bottom-left. The first enabled camera of the scene draws the
// world.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

class Camera final : public Component {
  public:
    // The scene's first enabled camera on an active entity, or null: the one that draws.
    static Camera* Main(Scene& scene);

    static constexpr Vec2 kFieldSize{18, 10};

    float orthographicSize = kFieldSize.y / 2;   // half the view height, world units
    float aspect = kFieldSize.x / kFieldSize.y;  // view width / height
    Color backgroundColor = Color::Black();

    // Where the view lands on the screen.
    Rect ViewportPixels() const;
    // The world rectangle in view.
    Rect ViewWorld() const;
    float PixelsPerUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;   // z kept
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z kept

    // The same projection for a given screen size (tests, layout before a window exists).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
    Rect ViewportPixels(Vec2 screenSize) const;
    // Where the world is drawn: the whole screen when it is landscape, else the viewport.
    Rect DrawnPixels(Vec2 screenSize) const;
    // The world rectangle drawn there.
    Rect DrawnWorld(Vec2 screenSize) const;
    Rect DrawnWorld() const;
};

}  // namespace engine
