#include "game/scenes/cog_timer_left.h"

#include "engine/core/entity.h"
#include "game/flow/scene_names.h"
#include "game/scenes/level_manager.h"

namespace snaptongue {

void CogTimerLeft::Start() {
    levelManager = FindObjectOfType<LevelManager>();
}

void CogTimerLeft::Update() {
    transform().Rotate(kDegreesPerFrame);
    cogTimer -= DeltaTime();
    // Asked again every frame until the scene is replaced; the engine takes the last request.
    if (cogTimer <= 0 && levelManager) levelManager->LoadLevel(scene::kStart);
}

}  // namespace snaptongue
