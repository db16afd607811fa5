#pragma once
// A button picture that differs between Apple players and every other platform (the
// leaderboard service's own badge).

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace snaptongue {

class ButtonImageSelector : public engine::Component {
  public:
    engine::Sprite androidSprite;
    engine::Sprite appleSprite;

    void Start() override;
};

}  // namespace snaptongue
