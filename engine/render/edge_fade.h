#pragma once
// EdgeFade: its entity's sprite fades out over the last stretch before x reaches `leftGone`
// and in over the first stretch after `rightGone`, where something that moves there (a cloud
// layer brought back from one side to the other) would otherwise vanish or appear at once on a
// screen wide enough to show those places. Only the colour's alpha changes, from what it was
// authored.

#include "engine/core/component.h"

namespace engine {

class EdgeFade final : public Component {
  public:
    float leftGone = 0;    // world x of the entity at which it is clear, on its way left
    float rightGone = 0;   // the same on the right, where it comes back
    float stretch = 1;     // world units over which it fades

    void Start() override;
    void Update() override;

    // 0 (clear) to 1 (as authored) for an entity at `x`.
    float Opacity(float x) const;

  private:
    float authoredAlpha_ = 1;
};

}  // namespace engine
