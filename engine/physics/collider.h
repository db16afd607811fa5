#pragma once
// Colliders: circle, box and convex polygon shapes in the entity's local units, scaled by its
// world scale. A scale change edits the fixture in place before the next step, so contacts
// that still overlap carry on (re-creating the fixture would end and restart them).
//
// Trigger contacts (Component::OnTriggerEnter, on both entities) follow the engine's own
// pair bookkeeping, not Box2D's sensor events:
//   - a contact begins when a pair starts touching while either side is a trigger;
//   - switching a collider to solid ends its trigger contacts with colliders that are not
//     triggers (no event); pairs with another trigger go on;
//   - switching it back to trigger while a pair still overlaps begins a new contact for that
//     pair, reported after the next step (as Unity-style engines do when a shape is rebuilt);
//   - a collider that shrinks to nothing (a zero scale), or is disabled, touches nothing until
//     it grows again or is enabled (which begins new contacts for pairs that overlap then).
// Box2D reports contacts only when one of the two bodies is dynamic. A collider on an entity
// without a RigidBody gets a static body of its own.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody;

struct CollisionFilter {
    uint16_t categoryBits = 0x0001;
    uint16_t maskBits = 0xFFFF;
    // Colliders sharing a negative group never touch each other (bugs pass through bugs);
    // a shared positive group always touches.
    int16_t groupIndex = 0;

    static constexpr CollisionFilter InGroup(int16_t group) {
        CollisionFilter f;
        f.groupIndex = group;
        return f;
    }
};

// A collider's shape in world units (centred on the body), as a circle or a polygon.
struct ColliderGeometry {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;  // polygon: convex, 3 to 8 points, either winding
};

class Collider : public Component {
  public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const CollisionFilter& Filter() const { return filter_; }
    void SetFilter(const CollisionFilter& filter);
    // Shape centre relative to the entity, in local units.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider belongs to: the entity's RigidBody, or null for a static one.
    RigidBody* AttachedRigidBody() const;

  protected:
    Collider() = default;
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class RigidBody;

    // The shape for the given world scale.
    virtual ColliderGeometry ScaledShape(Vec2 scale) const = 0;

    void OnAttach() override;
    void CreateFixture(b2Body* body);
    void Reshape(Vec2 scale);
    // Collides with nothing while shrunk to nothing or disabled.
    bool ShouldFilterOut() const { return collapsed_ || !enabled; }
    void RefreshFilter();

    uint64_t physicsId_ = 0;  // creation order within the world, orders contact pairs
    bool isTrigger_ = false;
    CollisionFilter filter_;
    Vec2 offset_;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when the entity has no RigidBody
    Vec2 builtScale_;            // world scale the fixture was last shaped for
    bool collapsed_ = false;     // shrunk to nothing
    bool filteredOut_ = false;   // the fixture's filter currently touches nothing
};

class CircleCollider final : public Collider {
  public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float r);

  private:
    ColliderGeometry ScaledShape(Vec2 scale) const override;
    float radius_;
};

class BoxCollider final : public Collider {
  public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

  private:
    ColliderGeometry ScaledShape(Vec2 scale) const override;
    Vec2 size_;
};

// A convex polygon of 3 to 8 points.
class PolygonCollider final : public Collider {
  public:
    explicit PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  private:
    ColliderGeometry ScaledShape(Vec2 scale) const override;
    std::vector<Vec2> points_;
};

}  // namespace engine
