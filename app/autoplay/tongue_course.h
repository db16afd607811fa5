#pragma once
// The tongue after a release, frame by frame, worked out as its own frame step does it (in
// single precision, so the frames agree exactly): the shoot clock starts at D − D·p (p the
// throw's length factor, D the stretch time) and gains a frame time each frame; the length
// grows with it to p at D/s (s the speed factor), holds until the clock passes (D + W)/s, and
// then shrinks to nothing over the recoil time R/s. A long throw shows no length while its
// clock is below zero.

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
