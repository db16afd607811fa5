/*
 * Derives world position, rotation and scale by combining an entity's local values with its
 * parent's world values, and inverts that to store a world value as a local one. The Composed
 * methods need a parent; each asks it for its own world value, so the calls climb to the root and
 * nothing is cached. Linking keeps two records in step, parent_ here and children_ in the parent.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace engine {

namespace {
const Transform* ParentTransform(const Entity* parent) {
    return parent ? &parent->transform() : nullptr;
}
}  // namespace

// Scales, then rotates, then translates: under a parent at (10, 0) turned 90 degrees with scale 2,
// local (1, 0) becomes (2, 0), then (0, 2), and ends at (10, 2). z is only added.
Vec3 Transform::ComposedPosition() const {
    const Transform* p = ParentTransform(parent_);
    const Vec2 offset = engine::Rotate(Scale(localPosition_.xy(), p->LossyScale()), p->Rotation());
    const Vec3 base = p->Position();
    return {base.x + offset.x, base.y + offset.y, base.z + localPosition_.z};
}

void Transform::SetComposedPosition(Vec3 world) {
    const Transform* p = ParentTransform(parent_);
    const Vec3 base = p->Position();
    const Vec2 local = p->InverseTransformPoint(world.xy());
    localPosition_ = {local.x, local.y, world.z - base.z};
}

float Transform::ComposedRotation() const {
    return ParentTransform(parent_)->Rotation() + localRotation_;
}

void Transform::SetComposedRotation(float worldDegrees) {
    localRotation_ = worldDegrees - ParentTransform(parent_)->Rotation();
}

Vec2 Transform::ComposedScale() const {
    return Scale(ParentTransform(parent_)->LossyScale(), localScale_.xy());
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return Position().xy() + engine::Rotate(Scale(local, LossyScale()), Rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Vec2 unrotated = engine::Rotate(world - Position().xy(), -Rotation());
    const Vec2 s = LossyScale();
    // An axis scaled to zero has no inverse, so it yields 0 rather than an infinity or NaN.
    return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0};
}

void Transform::SetParent(Entity* parent, bool keepWorld) {
    if (parent == parent_ || parent == &owner_) return;
    // Read before detaching, while the old parent still counts.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    // Scale is not compensated: the local scale stays, so the world scale follows the new parent.
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    parent_ = nullptr;
}

}  // namespace engine
