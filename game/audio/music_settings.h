#pragma once
// The music on/off button. Its picture follows the stored preference "music" from the moment
// the scene is built; a press flips the preference and makes the live music player apply it
// at once (start from the beginning, or stop), without a fade.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace snaptongue {

class MusicSettings : public engine::Component {
  public:
    std::vector<engine::Sprite> musicButtonSprite;  // 0: music off, 1: music on
    bool musicOn = true;

    void Awake() override;

    void ToggleMusic();

  private:
    void Show(bool on);
};

}  // namespace snaptongue
