#include "app/autoplay/tongue_course.h"

#include <algorithm>

namespace snaptongue::app {

TongueCourse::TongueCourse(const SeenTongue& tongue, float lengthFactor, float frameTime) {
    const float s = tongue.speedFactor;
    const float stretch = tongue.shootDuration / s;
    const float recoil = tongue.recoilDuration / s;
    float clock = tongue.shootDuration - tongue.shootDuration * lengthFactor;
    // Out, and held.
    for (;;) {
        clock += frameTime;
        float factor = lengthFactor * clock / stretch;
        if (clock >= stretch) factor = lengthFactor;
        lengths_.push_back(std::max(0.0f, factor) * tongue.length);
        if (clock >= stretch && clock > stretch + tongue.waitTime / s) break;
    }
    holdEnd_ = static_cast<int>(lengths_.size());
    // Back.
    for (float left = recoil - frameTime; left > 0; left -= frameTime)
        lengths_.push_back(std::max(0.0f, left / recoil * lengthFactor) * tongue.length);
    lengths_.push_back(0);
    firstOut_ = static_cast<int>(std::ranges::find_if(lengths_, [](float l) { return l > 0; }) -
                                 lengths_.begin()) +
                1;
}

float TongueCourse::LengthAt(int frame) const {
    if (frame < 1 || frame > RecoilEnd()) return 0;
    return lengths_[frame - 1];
}

}  // namespace snaptongue::app
