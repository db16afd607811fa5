/*
 * Creates the entity's Box2D body and keeps it in agreement with the transform. OnAttach builds
 * the body from the stored settings, lists it in the physics world and takes over colliders that
 * were there first; the destructor undoes this. The setters use body_ unchecked, so they need
 * OnAttach to have run. Settings such as damping live both in a field and in the body, and a
 * change must write both.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_impl.h"

namespace engine {

namespace {
b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

void RigidBody::OnAttach() {
    auto& impl = *engine().physics().impl_;
    const Transform& t = transform();
    b2BodyDef def;
    def.type = ToB2Type(type_);
    def.position = engine::ToB2(t.Position().xy());
    def.angle = ToRadians(t.Rotation());
    def.fixedRotation = fixedRotation_;
    def.linearDamping = linearDamping_;
    def.allowSleep = false;  // a resting body must still see a fixture edited in place
    // The body points back at this component, which must therefore keep its address while the body
    // lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = impl.world.CreateBody(&def);
    // The body was just placed from the transform, so the two start out agreeing and no teleport
    // is seen.
    syncedPosition_ = t.Position().xy();
    syncedRotation_ = t.Rotation();
    impl.bodies.push_back(this);
    AdoptColliders();
}

void RigidBody::AdoptColliders() {
    for (Collider* c : entity().GetComponents<Collider>()) {
        if (!c->ownBody_) continue;
        engine().physics().impl_->world.DestroyBody(c->ownBody_);
        // Destroying a body frees its fixtures as well, so both pointers are cleared before the
        // collider is given a fixture on this body.
        c->ownBody_ = nullptr;
        c->fixture_ = nullptr;
        c->CreateFixture(body_);
    }
    ApplyMass();
}

RigidBody::~RigidBody() {
    // Null when OnAttach never ran: nothing was created or listed.
    if (!body_) return;
    // The colliders outlive their fixtures when they were added before the body.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        reinterpret_cast<Collider*>(f->GetUserData().pointer)->fixture_ = nullptr;
    auto& impl = *engine().physics().impl_;
    // This frees the fixtures too, so the walk over them has to come first.
    impl.world.DestroyBody(body_);
    std::erase(impl.bodies, this);
}

void RigidBody::SetType(BodyType type) {
    type_ = type;
    body_->SetType(ToB2Type(type));
    // Box2D recomputes the mass from the fixtures on a type change, so a mass given to SetMass has
    // to be put back.
    ApplyMass();
}

Vec2 RigidBody::Velocity() const {
    return FromB2(body_->GetLinearVelocity());
}
void RigidBody::SetVelocity(Vec2 v) {
    body_->SetLinearVelocity(engine::ToB2(v));
}

Vec2 RigidBody::Position() const {
    return transform().Position().xy();
}

void RigidBody::SetPosition(Vec2 p) {
    Transform& t = transform();
    t.SetPosition({p, t.Position().z});
    // Read back from the transform instead of taken from p, so the record equals what Position()
    // reports.
    syncedPosition_ = t.Position().xy();
    body_->SetTransform(engine::ToB2(p), body_->GetAngle());
}

float RigidBody::Rotation() const {
    return transform().Rotation();
}

void RigidBody::SetRotation(float degrees) {
    transform().SetRotation(degrees);
    syncedRotation_ = transform().Rotation();
    body_->SetTransform(body_->GetPosition(), ToRadians(degrees));
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    if (mode == ForceMode::Force)
        body_->ApplyForceToCenter(engine::ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
}

void RigidBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    body_->SetFixedRotation(fixed);
}

float RigidBody::Mass() const {
    return body_->GetMass();
}

void RigidBody::SetMass(float kg) {
    mass_ = std::max(kg, 0.0f);
    ApplyMass();
}

void RigidBody::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    body_->SetLinearDamping(damping);
}

void RigidBody::ApplyMass() {
    // Box2D gives static and kinematic bodies no mass. mass_ is kept, and SetType applies it on a
    // change to Dynamic.
    if (type_ != BodyType::Dynamic) return;
    body_->ResetMassData();  // from the fixtures (density 1), or 1 kg without any
    if (mass_ <= 0) return;
    b2MassData data;
    body_->GetMassData(&data);
    // The reset above makes this ratio relative to the fixtures' own mass, not to an earlier
    // override. With fixtures of 4 kg and mass_ at 2 the ratio is 0.5, so the inertia halves along
    // with the mass.
    const float ratio = data.mass > 0 ? mass_ / data.mass : 1;
    data.mass = mass_;
    data.I *= ratio;
    body_->SetMassData(&data);
}

}  // namespace engine
