#include "game/scenes/transition_controller.h"

#include <string>

#include "engine/sound/audio_source.h"
#include "game/flow/scene_names.h"
#include "game/scenes/level_manager.h"

namespace snaptongue {

void TransitionController::Start() {
    Play(startSound);
}

void TransitionController::Update() {
    timer += DeltaTime();
    // The latest moment first, one per frame: a long frame that passes several moments plays
    // the others in the frames after it.
    if (timer > kLeaveAt) {
        if (levelManager) levelManager->LoadLevel(scene::LevelSelectPage(nextLevelToLoad));
    } else if (timer > kSignAt && !signPlayed) {
        Play(signSound);
        signPlayed = true;
    } else if (timer > kBossBugAt && !bossBugPlayed) {
        Play(bossBugSound);
        bossBugPlayed = true;
    } else if (timer > kFrogDropAt && !frogPlayed) {
        Play(frogDropSound);
        frogPlayed = true;
    }
}

void TransitionController::Play(engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

}  // namespace snaptongue
