#pragma once
// A two-picture wing flap for a world sprite on the menu and transition screens: the picture
// flips every 0.05 s, the first flip on the first frame.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace snaptongue {

class WingFlap : public engine::Component {
  public:
    float wingFlapStart = 0.05f;
    float wingFlap = 0;
    std::vector<engine::Sprite> wingSprites;  // two pictures
    int spriteIndex = 0;

    void Update() override;
};

}  // namespace snaptongue
