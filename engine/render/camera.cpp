/*
 * Maps world units to screen pixels and back by stretching one rectangle, the view in the world,
 * linearly onto another, the viewport in pixels. The overloads without a screen size ask the
 * engine for the current one and pass it on. The drawn world is found by sending the corners of
 * the drawn pixels back through the same mapping. Nothing is cached, so a change of position, size
 * or aspect counts from the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

Camera* Camera::Main(Scene& scene) {
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->enabled) return c;
    return nullptr;
}

Rect Camera::ViewWorld() const {
    const float height = 2 * orthographicSize;
    const float width = height * aspect;
    const Vec2 centre = transform().Position().xy();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect Camera::ViewportPixels(Vec2 screen) const {
    // The largest rectangle of the view's aspect that fits, centred: bars on the long sides.
    float width = screen.x;
    // Full width is tried first. With aspect 1.8, a 2400 x 1080 screen would need a height of
    // 1333, so the height becomes 1080, the width 1944, and 228 pixels stay free on each side.
    float height = screen.x / aspect;
    if (height > screen.y) {
        height = screen.y;
        width = screen.y * aspect;
    }
    return {(screen.x - width) / 2, (screen.y - height) / 2, width, height};
}

Rect Camera::DrawnPixels(Vec2 screen) const {
    // A square screen counts as landscape here.
    if (screen.x >= screen.y) return {0, 0, screen.x, screen.y};
    return ViewportPixels(screen);
}

Rect Camera::DrawnWorld(Vec2 screen) const {
    const Rect pixels = DrawnPixels(screen);
    // Pixels outside the viewport extrapolate past the view. At 1800 x 1200 the default viewport
    // is 1800 x 1000 starting at y 100, so pixel y 0 lies one unit below the view and the drawn
    // world is 12 units high.
    const Vec3 low = ScreenToWorldPoint({pixels.x, pixels.y, 0}, screen);
    const Vec3 high = ScreenToWorldPoint({pixels.x + pixels.width, pixels.y + pixels.height, 0}, screen);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Camera::DrawnWorld() const {
    return DrawnWorld(engine().ScreenSize());
}

Rect Camera::ViewportPixels() const {
    return ViewportPixels(engine().ScreenSize());
}

float Camera::PixelsPerUnit() const {
    // Height alone is enough, since the viewport keeps the view's aspect.
    return ViewportPixels().height / (2 * orthographicSize);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screen) const {
    const Rect view = ViewWorld();
    const Rect port = ViewportPixels(screen);
    return {port.x + (world.x - view.x) / view.width * port.width,
            port.y + (world.y - view.y) / view.height * port.height, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point, Vec2 screen) const {
    const Rect view = ViewWorld();
    const Rect port = ViewportPixels(screen);
    // Divides by the viewport's size, so the screen must have a non-zero width and height.
    return {view.x + (point.x - port.x) / port.width * view.width,
            view.y + (point.y - port.y) / port.height * view.height, point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, engine().ScreenSize());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point, engine().ScreenSize());
}

}  // namespace engine
