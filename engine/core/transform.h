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

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;  // world scale: the product of the scales up the chain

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

    Entity& owner_;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
