/*
 * Counts down by frame time and swaps between sprites 0 and 1 whenever the timer runs out.
 */
#include "game/ui/wing_flap.h"

#include "engine/render/sprite_renderer.h"

namespace snaptongue {

void WingFlap::Update() {
    wingFlap -= DeltaTime();
    if (wingFlap > 0) return;
    spriteIndex = spriteIndex == 0 ? 1 : 0;
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer && spriteIndex < static_cast<int>(wingSprites.size()))
        renderer->sprite = wingSprites[spriteIndex];
    // Restarting from the full interval drops any overshoot, so a long frame still flips once.
    wingFlap = wingFlapStart;
}

}  // namespace snaptongue
