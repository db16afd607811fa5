/*
 * Moves a frog in hops by giving its physics body a sideways velocity while a routine flips
 * through five pictures. Start remembers the frog's position, which ResetPosition restores without
 * stopping a routine that is still running.
 */
#include "game/ui/transition_shimmy.h"

#include "engine/core/entity.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace snaptongue {

void TransitionShimmy::Start() {
    if (frog) originalPosition = frog->transform().Position();
}

void TransitionShimmy::StartAnimation() {
    StartRoutine(Hop());
}

void TransitionShimmy::ResetPosition() {
    if (frog) frog->transform().SetPosition(originalPosition);
}

void TransitionShimmy::SetFrogVelocity(engine::Vec2 v) {
    if (!frog) return;
    if (auto* body = frog->entity().GetComponent<engine::RigidBody>()) body->SetVelocity(v);
}

engine::Routine TransitionShimmy::Hop() {
    const engine::Sprite* pictures[] = {&frogSprite1, &frogSprite2, &frogSprite3, &frogSprite4,
                                        &frogSprite5};
    for (int hop = 0; hop < kHops; ++hop) {
        SetFrogVelocity({velocityVariable, 0});
        for (const engine::Sprite* picture : pictures) {
            if (frog) frog->sprite = *picture;
            co_await engine::WaitSeconds{animationTime};
        }
        // With the default values a hop lasts 5 * 0.1 = 0.5 s and the rest 0.2 s, so nine hops
        // take about 6.3 s.
        SetFrogVelocity({0, 0});
        co_await engine::WaitSeconds{2 * animationTime};
    }
}

}  // namespace snaptongue
