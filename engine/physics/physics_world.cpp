/*
 * Runs Box2D in fixed steps and turns its contact callbacks into trigger contacts. Each step
 * copies entity poses into the bodies, steps the world, writes moved bodies back, then collects
 * and dispatches contacts. The callbacks maintain `pairs`, the touching pairs keyed by collider
 * id, and fill stepContacts; a trigger switch marks existing pairs for the next collection. The
 * synced pose kept in each RigidBody tells the game's moves from the simulation's.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Float frame times summed in a double: 1/60 s must make exactly one step at 60 Hz.
constexpr double kStepSlack = 1e-9;

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}
}  // namespace

PhysicsWorld::PhysicsWorld(float stepSeconds, int maxStepsPerFrame)
    : stepSeconds_(stepSeconds), maxSteps_(maxStepsPerFrame), impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete, as unique_ptr needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Unused time carries over: with a step of 0.02 and a cap of at least 2, a dt of 0.05 runs two
// steps and leaves about 0.01.
void PhysicsWorld::Advance(
    float dt, const std::function<void(const std::vector<TriggerContact>&)>& dispatch) {
    accumulator_ += dt;
    int steps = 0;
    while (accumulator_ + kStepSlack >= stepSeconds_ && steps < maxSteps_) {
        // Inside the loop, so that what a dispatch changes on entities reaches the next step of
        // the same frame.
        impl_->SyncFromEntities();
        impl_->world.Step(stepSeconds_, kVelocityIterations, kPositionIterations);
        impl_->WriteBack();
        ++steps_;
        ++steps;
        accumulator_ -= stepSeconds_;
        // Moved out of the bookkeeping first, so callbacks that destroy or switch colliders do not
        // alter the list being dispatched.
        const auto contacts = impl_->TakeContacts();
        if (!contacts.empty()) dispatch(contacts);
    }
    // A long stall past the cap is dropped rather than caught up.
    if (accumulator_ >= stepSeconds_) accumulator_ = std::fmod(accumulator_, stepSeconds_);
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    // Lower id first gives a pair one key whichever way Box2D orders its fixtures; EndContact
    // builds the same key.
    if (a->physicsId_ > b->physicsId_) std::swap(a, b);
    Pair& pair = pairs[{a->physicsId_, b->physicsId_}];
    pair.a = a;
    pair.b = b;
    pair.trigger = a->IsTrigger() || b->IsTrigger();
    // This begin is reported through stepContacts; a pending flag as well would report it twice.
    pair.pendingEnter = false;
    // Recorded, not dispatched: Box2D locks the world during a step, so bodies cannot be created
    // or destroyed from here.
    if (pair.trigger) stepContacts.push_back({a, b});
}

// Also reached outside a step, when a touching fixture is destroyed. Erasing an absent key does
// nothing.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    const Collider* a = ColliderOf(contact->GetFixtureA());
    const Collider* b = ColliderOf(contact->GetFixtureB());
    pairs.erase({std::min(a->physicsId_, b->physicsId_), std::max(a->physicsId_, b->physicsId_)});
}

void PhysicsWorld::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Kinematic bodies are moved by the game and never push (a solid tongue must not shove
    // the bugs it touches).
    if (contact->GetFixtureA()->GetBody()->GetType() == b2_kinematicBody ||
        contact->GetFixtureB()->GetBody()->GetType() == b2_kinematicBody)
        contact->SetEnabled(false);
}

void PhysicsWorld::Impl::TriggerSwitched(Collider& collider) {
    for (auto& [key, pair] : pairs) {
        if (pair.a != &collider && pair.b != &collider) continue;
        const Collider& other = pair.a == &collider ? *pair.b : *pair.a;
        // Solid on both sides ends the trigger contact silently. A pair whose other side is a
        // trigger keeps its state, so it gets no second enter. Switching off and on again between
        // two steps clears `trigger`, then sets it with pendingEnter, so one new enter follows.
        if (!collider.IsTrigger() && !other.IsTrigger()) {
            pair.trigger = false;
            pair.pendingEnter = false;
        } else if (!pair.trigger) {
            pair.trigger = true;
            pair.pendingEnter = true;
        }
    }
}

// `pairs` and `colliders` hold raw pointers that later steps dereference, so a dying collider must
// leave both.
void PhysicsWorld::Impl::Forget(Collider& collider) {
    std::erase_if(pairs, [&](const auto& kv) {
        return kv.second.a == &collider || kv.second.b == &collider;
    });
    std::erase_if(stepContacts, [&](const TriggerContact& c) {
        return c.a.get() == &collider || c.b.get() == &collider;
    });
    std::erase(colliders, &collider);
}

std::vector<TriggerContact> PhysicsWorld::Impl::TakeContacts() {
    std::vector<TriggerContact> contacts;
    // Switched pairs come first, in id order, then the step's begins in Box2D's order. A pair that
    // ended during the step has left the map, so its pending enter is dropped.
    for (auto& [key, pair] : pairs) {
        if (!pair.pendingEnter) continue;
        pair.pendingEnter = false;
        contacts.push_back({pair.a, pair.b});
    }
    contacts.insert(contacts.end(), stepContacts.begin(), stepContacts.end());
    stepContacts.clear();
    return contacts;
}

void PhysicsWorld::Impl::SyncFromEntities() {
    for (RigidBody* rb : bodies) {
        const Entity& e = rb->entity();
        const bool enabled = e.ActiveInHierarchy() && !e.IsDestroyed();
        if (rb->enabled_ != enabled) {
            rb->body_->SetEnabled(enabled);
            rb->enabled_ = enabled;
        }
        const Vec2 position = e.transform().Position().xy();
        const float rotation = e.transform().Rotation();
        // Compared with the last synced pose, not the body's, so rounding between degrees and
        // radians does not pass for a move by the game.
        if (position != rb->syncedPosition_ || rotation != rb->syncedRotation_) {
            rb->body_->SetTransform(ToB2(position), ToRadians(rotation));
            rb->syncedPosition_ = position;
            rb->syncedRotation_ = rotation;
        }
    }
    for (Collider* c : colliders) {
        const Entity& e = c->entity();
        if (c->ownBody_) {
            const bool enabled = e.ActiveInHierarchy() && !e.IsDestroyed();
            if (c->ownBody_->IsEnabled() != enabled) c->ownBody_->SetEnabled(enabled);
            const b2Vec2 p = ToB2(e.transform().Position().xy());
            const float angle = ToRadians(e.transform().Rotation());
            // An owned body has no synced pose, but its angle was set through this same
            // conversion, so an unmoved entity compares equal.
            if (p != c->ownBody_->GetPosition() || angle != c->ownBody_->GetAngle())
                c->ownBody_->SetTransform(p, angle);
        }
        // Checked for colliders on a RigidBody too. Reshape refreshes the filter itself, hence the
        // `else`.
        const Vec2 scale = e.transform().LossyScale();
        if (scale != c->builtScale_)
            c->Reshape(scale);
        else if (c->ShouldFilterOut() != c->filteredOut_)
            c->RefreshFilter();
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (RigidBody* rb : bodies) {
        if (rb->type_ == BodyType::Static || !rb->enabled_) continue;
        const Vec2 position = FromB2(rb->body_->GetPosition());
        const float rotation = ToDegrees(rb->body_->GetAngle());
        Transform& t = rb->entity().transform();
        if (position != rb->syncedPosition_) {
            t.SetPosition({position, t.Position().z});
            // Read back from the transform: under a parent the trip through local values can
            // round, and storing the body's value would look like a move at the next sync.
            rb->syncedPosition_ = t.Position().xy();
        }
        // With fixed rotation the entity's own angle is left alone.
        if (!rb->fixedRotation_ && rotation != rb->syncedRotation_) {
            t.SetRotation(rotation);
            rb->syncedRotation_ = t.Rotation();
        }
    }
}

}  // namespace engine
