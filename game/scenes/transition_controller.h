#pragma once
// The cut scene between two biomes: a start sound, then the frog drops in (1.0 s), the next
// biome's boss buzzes in (2.8 s) and the sign lands (3.1 s), each sound once; after 5 s the
// next biome's level-select page follows.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace snaptongue {

class LevelManager;

class TransitionController : public engine::Component {
  public:
    static constexpr float kFrogDropAt = 1.0f;
    static constexpr float kBossBugAt = 2.8f;
    static constexpr float kSignAt = 3.1f;
    static constexpr float kLeaveAt = 5.0f;

    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::AudioSource> startSound;
    engine::Ref<engine::AudioSource> frogDropSound;
    engine::Ref<engine::AudioSource> bossBugSound;
    engine::Ref<engine::AudioSource> signSound;
    int nextLevelToLoad = 1;  // the biome whose level-select page follows
    bool signPlayed = false;
    bool bossBugPlayed = false;
    bool frogPlayed = false;
    float timer = 0;

    void Start() override;
    void Update() override;

  private:
    static void Play(engine::Ref<engine::AudioSource>& source);
};

}  // namespace snaptongue
