// The three collider kinds' shapes for a world scale.
#include <cmath>

#include "engine/physics/collider.h"

namespace engine {

ColliderGeometry CircleCollider::ScaledShape(Vec2 scale) const {
    ColliderGeometry g;
    g.circle = true;
    g.center = engine::Scale(Offset(), scale);
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 under scale (2, -3)
    // gives 1.5.
    g.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    return g;
}

ColliderGeometry BoxCollider::ScaledShape(Vec2 scale) const {
    ColliderGeometry g;
    const Vec2 h = size_ / 2;
    // The offset is added before scaling: size (2, 2) at offset (1, 0) under scale (3, 1) spans x
    // from 0 to 6.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        g.points.push_back(engine::Scale(corner + Offset(), scale));
    return g;
}

ColliderGeometry PolygonCollider::ScaledShape(Vec2 scale) const {
    ColliderGeometry g;
    for (Vec2 p : points_) g.points.push_back(engine::Scale(p + Offset(), scale));
    return g;
}

}  // namespace engine
