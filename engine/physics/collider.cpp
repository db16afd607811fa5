/*
 * Gives each collider a Box2D fixture, on the body of the entity's RigidBody if that exists at
 * attach time, otherwise on a static body the collider owns. Size, offset and scale changes all
 * end in Reshape, which edits the live fixture. A collapsed or disabled collider keeps its fixture
 * but gets a mask of zero, so it can come back without a rebuild.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
constexpr uint16_t kCollidesWithNothing = 0;

b2Filter ToB2Filter(const CollisionFilter& f, bool touchNothing) {
    b2Filter out;
    out.categoryBits = f.categoryBits;
    out.maskBits = touchNothing ? kCollidesWithNothing : f.maskBits;
    out.groupIndex = f.groupIndex;
    return out;
}
}  // namespace

void Collider::OnAttach() {
    auto& impl = *engine().physics().impl_;
    // Ids come from a counter, not from addresses, so pairs sort by creation order.
    physicsId_ = impl.nextColliderId++;
    impl.colliders.push_back(this);
    RigidBody* rb = entity().GetComponent<RigidBody>();
    if (rb && rb->body_) {
        CreateFixture(rb->body_);
        rb->ApplyMass();
        return;
    }
    const Transform& t = transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = engine::ToB2(t.Position().xy());
    def.angle = ToRadians(t.Rotation());
    ownBody_ = impl.world.CreateBody(&def);
    CreateFixture(ownBody_);
}

void Collider::CreateFixture(b2Body* body) {
    builtScale_ = transform().LossyScale();
    const PhysicsShape shape = MakePhysicsShape(ScaledShape(builtScale_));
    collapsed_ = !shape.valid;
    b2FixtureDef def;
    // Box2D clones the shape in CreateFixture, so a local one is enough.
    def.shape = shape.Get();
    def.density = 1;
    def.friction = 0;
    def.isSensor = isTrigger_;
    filteredOut_ = collapsed_ || !enabled;
    def.filter = ToB2Filter(filter_, filteredOut_);
    // The way back from a fixture to its collider in the contact callbacks.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
}

Collider::~Collider() {
    auto& impl = *engine().physics().impl_;
    // On a shared body only this fixture goes; destroying an owned body takes its fixture along.
    // Either may call EndContact, which still reads this collider's id. Forget then drops what
    // that leaves, such as contacts recorded but not yet taken.
    if (fixture_ && !ownBody_) fixture_->GetBody()->DestroyFixture(fixture_);
    if (ownBody_) impl.world.DestroyBody(ownBody_);
    impl.Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Set before TriggerSwitched, which reads IsTrigger() to reclassify the pairs.
    isTrigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
    engine().physics().impl_->TriggerSwitched(*this);
}

void Collider::SetFilter(const CollisionFilter& filter) {
    filter_ = filter;
    // While filtered out the mask stays zero; the new filter is stored and takes effect once
    // RefreshFilter lets the collider touch again.
    if (fixture_) fixture_->SetFilterData(ToB2Filter(filter_, filteredOut_));
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
    return ownBody_ ? nullptr : entity().GetComponent<RigidBody>();
}

void Collider::ShapeChanged() {
    if (fixture_) Reshape(transform().LossyScale());
}

void Collider::Reshape(Vec2 scale) {
    builtScale_ = scale;
    if (!fixture_) return;
    // Edited in place: re-creating the fixture would end and restart every contact.
    collapsed_ = !EditPhysicsShape(*fixture_->GetShape(), ScaledShape(scale));
    // Must follow the update of collapsed_, which decides whether the collider is filtered out.
    RefreshFilter();
    b2Body* body = fixture_->GetBody();
    // Box2D does not recompute a body's mass when a shape is edited in place.
    if (body->GetType() == b2_dynamicBody) {
        if (RigidBody* rb = AttachedRigidBody()) rb->ApplyMass();
    }
    // Refreshes the broad-phase box now (static bodies are never re-synchronised otherwise).
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

void Collider::RefreshFilter() {
    const bool out = ShouldFilterOut();
    if (!fixture_ || out == filteredOut_) return;
    filteredOut_ = out;
    fixture_->SetFilterData(ToB2Filter(filter_, filteredOut_));
}

void CircleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

}  // namespace engine
