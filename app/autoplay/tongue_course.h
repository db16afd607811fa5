#pragma once
// The tongue after a release, frame by frame: the tongue's own rule (game/frog/tongue_rule.h)
// run ahead from where it stands, for a throw that touches nothing on its way out.

#include <vector>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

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

  private:
    std::vector<float> lengths_;  // frames 1 on
    int firstOut_ = 0;
    int holdEnd_ = 0;
};

}  // namespace snaptongue::app
