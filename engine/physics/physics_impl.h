#pragma once
// Inside the physics layer only: the Box2D world, the engine's trigger-pair bookkeeping and
// the registries of bodies and colliders.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

class RigidBody;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline float ToRadians(float degrees) {
    return degrees * kDegreesToRadians;
}
inline float ToDegrees(float radians) {
    return radians / kDegreesToRadians;
}

struct PhysicsWorld::Impl final : b2ContactListener {
    struct Pair {
        Collider* a = nullptr;  // lower physicsId
        Collider* b = nullptr;
        bool trigger = false;       // currently a trigger contact
        bool pendingEnter = false;  // became one by a switch; reported after the next step
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    b2World world{b2Vec2(0, 0)};
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    std::map<PairKey, Pair> pairs;
    std::vector<TriggerContact> stepContacts;
    uint64_t nextColliderId = 1;

    Impl() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    void TriggerSwitched(Collider& collider);
    void Forget(Collider& collider);

    void SyncFromEntities();
    void WriteBack();
    std::vector<TriggerContact> TakeContacts();
};

}  // namespace engine
