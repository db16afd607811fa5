#pragma once
// Position, rotation (degrees, counter-clockwise about the screen axis) and scale of an
// entity, relative to its parent. World values compose translation, rotation and scale down
// the parent chain; a non-uniform parent scale under a rotation is treated as if it had no
// shear (the 2D game never needs it).

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Entity;

class Transform {
  public:
    explicit Transform(Entity& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    // z is kept for authoring symmetry; only x and y scale anything.
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World values; a root's are its local ones (the common case, kept inline).
    Vec3 Position() const { return parent_ ? ComposedPosition() : localPosition_; }
    void SetPosition(Vec3 world) {
        parent_ ? SetComposedPosition(world) : void(localPosition_ = world);
    }
    float Rotation() const { return parent_ ? ComposedRotation() : localRotation_; }
    void SetRotation(float worldDegrees) {
        parent_ ? SetComposedRotation(worldDegrees) : void(localRotation_ = worldDegrees);
    }
    // World scale: the product of the scales up the chain.
    Vec2 LossyScale() const { return parent_ ? ComposedScale() : localScale_.xy(); }

    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 Up() const { return engine::Rotate({0, 1}, Rotation()); }
    Vec2 Right() const { return engine::Rotate({1, 0}, Rotation()); }

    Entity* Parent() const { return parent_; }
    // keepWorld: the entity stays where it is on screen; otherwise its local values are kept.
    void SetParent(Entity* parent, bool keepWorld = true);
    const std::vector<Entity*>& Children() const { return children_; }

  private:
    friend class Scene;
    void DetachFromParent();
    Vec3 ComposedPosition() const;
    void SetComposedPosition(Vec3 world);
    void SetComposedRotation(float worldDegrees);
    float ComposedRotation() const;
    Vec2 ComposedScale() const;

    Entity& owner_;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
