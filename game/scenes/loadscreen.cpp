/*
 * Runs a three-second countdown that sets the overlay's alpha each frame and asks for the start
 * scene in its last half second.
 */
#include "game/scenes/loadscreen.h"

#include "engine/uikit/ui_image.h"
#include "game/flow/scene_names.h"
#include "game/scenes/level_manager.h"

namespace snaptongue {

void Loadscreen::Start() {
    levelManager = FindObjectOfType<LevelManager>();
    fadeValue = 3.0f;
    timerDuration = 3.0f;
    fadeIn = 1.0f;
    SetAlpha(1);
}

void Loadscreen::Update() {
    const float dt = DeltaTime();
    fadeValue -= dt;
    fadeIn -= 2 * dt;
    // At 2.75 left fadeIn is 0.5; at 0.75 left the closing fade gives (1 - 0.75) * 2 = 0.5.
    if (fadeValue > timerDuration - 0.5f) {
        SetAlpha(fadeIn);
    } else if (fadeValue > 0.5f && fadeValue < 1.0f) {
        SetAlpha((1 - fadeValue) * 2);
    } else {
        SetAlpha(fadeValue > 0.5f ? 0 : 1);
    }
    if (fadeValue < 0.5f && levelManager) levelManager->LoadLevel(scene::kStart);
}

void Loadscreen::SetAlpha(float alpha) {
    if (blackBox) blackBox->color.a = alpha;
}

}  // namespace snaptongue
