#pragma once
// CoverView: keeps its entity's sprite over all that the main camera draws, so that no colour
// shows beside a picture painted wider than the field. The sprite keeps its authored size while
// that covers the drawn world with `margin` to spare on every side (a camera shake moves the
// view); a screen shape beyond what was painted grows it about `centre`, proportions kept.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CoverView final : public Component {
  public:
    Vec2 centre{9, 5};   // the world point that stays put as the picture grows
    float margin = 0.25f;  // world units: past the strongest shake (0.2)

    void Start() override;
    void Update() override;

    // The scale that makes `picture` (a world rectangle at scale 1) cover `drawn` when grown
    // about `centre`: at least 1.
    static float CoverScale(Rect picture, Rect drawn, Vec2 centre);

  private:
    Vec3 authoredPosition_;
};

}  // namespace engine
