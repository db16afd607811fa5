#pragma once
// RigidBody: the entity's physics body over Box2D. Zero gravity; no damping unless set.
// Dynamic bodies move by their velocity and forces and write their position back into the
// entity's transform after every step; kinematic bodies follow the transform (set its
// position and rotation) or their velocity, and never push dynamic bodies.
// Colliders on the same entity become the body's fixtures.

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

enum class ForceMode {
    Force,    // applied over the next physics step, then gone
    Impulse,  // an instant change of momentum
};

class RigidBody final : public Component {
  public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~RigidBody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // The body's world position; setting it moves the entity too.
    Vec2 Position() const;
    void SetPosition(Vec2 p);
    float Rotation() const;  // degrees
    void SetRotation(float degrees);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    // Bodies keep their rotation unless this is turned off.
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // Mass in kg; 0 lets the colliders' areas decide (density 1).
    float Mass() const;
    void SetMass(float kg);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);

  private:
    friend class PhysicsWorld;
    friend class Collider;

    void OnAttach() override;
    void ApplyMass();
    void AdoptColliders();

    BodyType type_;
    bool fixedRotation_ = true;
    float linearDamping_ = 0;
    float mass_ = 0;
    b2Body* body_ = nullptr;
    bool enabled_ = true;  // as last given to the body (it follows the entity's activity)
    // Where the body and the transform last agreed, to tell a teleport from a step.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
};

}  // namespace engine
