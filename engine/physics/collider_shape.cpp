/*
 * Turns collider geometry into Box2D shapes, checking it first so that Box2D is handed only shapes
 * it accepts. Building a new shape falls back to a tiny placeholder marked invalid, because a
 * fixture needs some shape; editing a live one leaves it as it was. The polygon check drops
 * near-duplicate points, then measures the hull of the rest.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_impl.h"

namespace engine {

namespace {
// Box2D welds points closer than half a linear slop and needs a hull of positive area.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the points are in
// line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Area of the convex hull (monotone chain).
float HullArea(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    // Lower chain, left to right; a point that does not make a left turn is popped.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // Upper chain, back from the second-last point. `lower` stops the pops from eating into the
    // finished lower chain.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // Shoelace sum. The upper chain ends on the starting point again, so the closing edge is
    // included; a unit square sums to 2 and gives area 1.
    float area = 0;
    for (size_t i = 0; i + 1 < k; ++i)
        area += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
    return std::abs(area) / 2;
}

bool UsablePolygon(const std::vector<Vec2>& points) {
    // The limit applies to the points as given, before near ones are dropped.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    std::vector<Vec2> welded;
    for (Vec2 p : points) {
        const bool close = std::any_of(welded.begin(), welded.end(),
                                       [&](Vec2 q) { return (p - q).Length() < kWeldDistance; });
        if (!close) welded.push_back(p);
    }
    return welded.size() >= 3 && HullArea(welded) > kMinArea;
}

void SetPolygon(b2PolygonShape& shape, const std::vector<Vec2>& points) {
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) vertices[i] = ToB2(points[i]);
    shape.Set(vertices, static_cast<int32>(points.size()));
}
}  // namespace

bool IsUsable(const ColliderGeometry& g) {
    return g.circle ? std::isfinite(g.radius) && g.radius > kMinRadius : UsablePolygon(g.points);
}

PhysicsShape MakePhysicsShape(const ColliderGeometry& g) {
    PhysicsShape out;
    out.circle = g.circle;
    out.valid = IsUsable(g);
    if (g.circle) {
        out.circleShape.m_p = ToB2(g.center);
        out.circleShape.m_radius = out.valid ? g.radius : kMinRadius;
    } else if (out.valid) {
        SetPolygon(out.polygonShape, g.points);
    } else {
        out.polygonShape.SetAsBox(kMinRadius, kMinRadius);
    }
    return out;
}

bool EditPhysicsShape(b2Shape& shape, const ColliderGeometry& g) {
    if (!IsUsable(g)) return false;
    if (g.circle) {
        // The cast is unchecked: the shape must be of the kind that `g` describes.
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(g.center);
        circle.m_radius = g.radius;
    } else {
        SetPolygon(static_cast<b2PolygonShape&>(shape), g.points);
    }
    return true;
}

}  // namespace engine
