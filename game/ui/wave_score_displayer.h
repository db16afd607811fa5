#pragma once
// The timer mode's read-out: the best number of bugs eaten and the result just played.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class UIText;
}

namespace snaptongue {

class AccessSaveData;

class WaveScoreDisplayer : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIText> highWave;
    engine::Ref<engine::UIText> newWave;
    engine::Sprite emptyStar;  // authored with the panel; the read-out shows numbers only
    engine::Sprite fullStar;

    void Start() override { LoadHighScore(); }

    void LoadHighScore();
    void LoadNewScore(int currentWave);
};

}  // namespace snaptongue
