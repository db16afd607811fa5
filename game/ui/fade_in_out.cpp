/*
 * Waits, then lowers the sprite's alpha frame by frame in a routine until none is left or the
 * sprite is gone.
 */
#include "game/ui/fade_in_out.h"

#include "engine/render/sprite_renderer.h"

namespace snaptongue {

void FadeInOut::Start() {
    thisSprite = GetComponent<engine::SpriteRenderer>();
    StartAnimation();
}

void FadeInOut::StartAnimation() {
    StartRoutine(Fade());
}

engine::Routine FadeInOut::Fade() {
    co_await engine::WaitSeconds{waitDuration};
    while (thisSprite && thisSprite->color.a > 0) {
        // With timeDuration 2, a frame of 0.1 s takes off 0.05; a sprite that starts below full
        // alpha is done sooner.
        thisSprite->color.a -= DeltaTime() / timeDuration;
        co_await engine::NextFrame{};
    }
}

}  // namespace snaptongue
