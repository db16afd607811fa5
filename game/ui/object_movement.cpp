/*
 * Waits, gives the entity's rigid body a steady velocity along one axis, waits again and sets that
 * velocity to zero. Start records the position before the routine begins, so ResetPosition returns
 * the entity to where it stood then; it neither ends a running move nor changes the velocity.
 */
#include "game/ui/object_movement.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"

namespace snaptongue {

void ObjectMovement::Start() {
    originalPosition = transform().Position();
    StartAnimation();
}

void ObjectMovement::StartAnimation() {
    StartRoutine(Move());
}

void ObjectMovement::ResetPosition() {
    transform().SetPosition(originalPosition);
}

engine::Routine ObjectMovement::Move() {
    co_await engine::WaitSeconds{waitDuration};
    engine::Vec2 velocity;
    switch (moveDirection) {
        case 'R':
            velocity = {velocityVariable, 0};
            log().Info("moving RIGHT");
            break;
        case 'U':
            velocity = {0, velocityVariable};
            log().Info("moving UP");
            break;
        case 'L':
            velocity = {-velocityVariable, 0};
            log().Info("moving LEFT");
            break;
        default:
            velocity = {0, -velocityVariable};
            log().Info("moving DOWN");
            break;
    }
    // Without a body the routine still waits and logs, but nothing moves. With a speed of 2 and a
    // stop after 3 seconds, an undisturbed body travels about 6 units.
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetVelocity(velocity);
    co_await engine::WaitSeconds{stopAfterThisDuration};
    log().Info("moving STOP!");
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetVelocity({0, 0});
}

}  // namespace snaptongue
