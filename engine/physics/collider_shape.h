#pragma once
// Inside the physics layer only: collider geometry to Box2D shapes, refusing shapes Box2D
// cannot take (it would assert, or quietly substitute a 2 x 2 box).

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace engine {

struct PhysicsShape {
    bool valid = false;  // false: too small or malformed; the shape holds a placeholder
    bool circle = false;
    b2CircleShape circleShape;
    b2PolygonShape polygonShape;

    const b2Shape* Get() const {
        return circle ? static_cast<const b2Shape*>(&circleShape) : &polygonShape;
    }
};

bool IsUsable(const ColliderGeometry& g);
PhysicsShape MakePhysicsShape(const ColliderGeometry& g);
// Rewrites `shape` (of the same kind) in place; false, leaving it untouched, if `g` is not
// usable.
bool EditPhysicsShape(b2Shape& shape, const ColliderGeometry& g);

}  // namespace engine
