#pragma once
// The tongue after a release, frame by frame: the tongue's own rule (game/frog/tongue_rule.h)
// run ahead from where it stands, for a throw that touches nothing on its way out.

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

// The tongue as it lies in one frame: a rectangle from its base along its direction.
struct TongueShape {
    engine::Vec2 base;
    engine::Vec2 direction;
    float length = 0;
    float halfWidth = 0;

    // A circle there overlaps it.
    bool Touches(engine::Vec2 centre, float radius) const {
        if (length <= 0) return false;
        const engine::Vec2 d = centre - base;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float outAcross = std::max(0.0f, across - halfWidth);
        const float outAlong = std::max({0.0f, along - length, -along});
        return outAcross * outAcross + outAlong * outAlong <= radius * radius;
    }
};

class TongueCourse {
  public:
    TongueCourse(const SeenTongue& tongue, float lengthFactor, float frameTime);

    // World length `frame` frames after the release frame (the frame step of frame 1 is the
    // first to move it); 0 before and once it is back.
    float LengthAt(int frame) const;
    // The first frame it shows a length, the one in which it starts back, and the one in which
    // it is at rest again.
    int FirstOut() const { return firstOut_; }
    int HoldEnd() const { return holdEnd_; }
    int RecoilEnd() const { return static_cast<int>(lengths_.size()); }
    // The shapes of `tongue` thrown along `direction`, by frame from FirstOut() on, to
    // RecoilEnd().
    std::vector<TongueShape> ShapesAlong(const SeenTongue& tongue, engine::Vec2 direction) const;

  private:
    std::vector<float> lengths_;  // frames 1 on
    int firstOut_ = 0;
    int holdEnd_ = 0;
};

}  // namespace snaptongue::app
