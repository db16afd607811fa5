/*
 * Fits a sprite to the camera's drawn area anew on each update. Start stores the authored
 * position, and Update works from that and from scale 1, never from the transform it wrote last
 * time, so growth does not build up and the picture shrinks back when the screen allows.
 */
#include "engine/render/cover_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// The scale that carries the picture's edge at `from` past `to`, both on the side of `centre`
// they lie on; 1 when it is already past.
float Reach(float centre, float from, float to) {
    const float have = centre - from, need = centre - to;
    // A product of zero or less means an edge lies on the centre or the two lie on opposite sides,
    // where no positive scale would help. Otherwise, with centre 9, from -1 and to -3, the result
    // is 12 / 10 = 1.2.
    if (have * need <= 0 || std::abs(need) <= std::abs(have)) return 1;
    return need / have;
}
}  // namespace

float CoverView::CoverScale(Rect picture, Rect drawn, Vec2 centre) {
    // The neediest side decides, because one scale serves both axes.
    return std::max({1.0f, Reach(centre.x, picture.x, drawn.x),
                     Reach(centre.x, picture.x + picture.width, drawn.x + drawn.width),
                     Reach(centre.y, picture.y, drawn.y),
                     Reach(centre.y, picture.y + picture.height, drawn.y + drawn.height)});
}

void CoverView::Start() {
    authoredPosition_ = transform().LocalPosition();
}

void CoverView::Update() {
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main(scene());
    if (!renderer || renderer->sprite.Empty() || !camera) return;
    const Vec2 size = renderer->sprite.WorldSize();
    const Vec2 pivot = renderer->sprite.pivot;
    const Vec2 at = authoredPosition_.xy();
    const Rect picture{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
    Rect drawn = camera->DrawnWorld();
    drawn = {drawn.x - margin, drawn.y - margin, drawn.width + 2 * margin,
             drawn.height + 2 * margin};
    const float s = CoverScale(picture, drawn, centre);
    transform().SetLocalScale({s, s, 1});
    // Scaling happens about the pivot, so the pivot must move too for `centre` to stay put: from x
    // 4 with centre 9 and scale 1.2 it goes to 3.
    transform().SetLocalPosition(Vec3(centre + (at - centre) * s, authoredPosition_.z));
}

}  // namespace engine
