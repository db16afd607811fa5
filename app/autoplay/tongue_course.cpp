/*
 * Steps the tongue's motion from the release until it is still and keeps one world length per
 * frame, so that later questions are lookups. The constructor fills the lengths and marks the
 * first visible frame and the start of the way back; ShapesAlong turns the lengths into rectangles
 * for touch tests.
 */
#include "app/autoplay/tongue_course.h"

#include <algorithm>

namespace snaptongue::app {

TongueCourse::TongueCourse(const SeenTongue& tongue, float lengthFactor, float frameTime) {
    TongueMotion motion = StartThrow(tongue.motion, tongue.timing, lengthFactor);
    while (motion.tongueState != ETongueState::still) {
        const TongueFrame frame = StepTongue(motion, tongue.timing, tongue.speedFactor, frameTime);
        motion = frame.motion;
        // A long throw shows no length while its clock is below zero.
        lengths_.push_back(std::max(0.0f, frame.length.value_or(0)) * tongue.length);
        // Frames count from 1, so the size after the push is this frame's number, and 0 can mean
        // not found yet.
        if (holdEnd_ == 0 && motion.tongueState != ETongueState::shooting)
            holdEnd_ = static_cast<int>(lengths_.size());
    }
    // If no length is above zero this is one past the last frame, and ShapesAlong gives no shapes.
    firstOut_ = static_cast<int>(std::ranges::find_if(lengths_, [](float l) { return l > 0; }) -
                                 lengths_.begin()) +
                1;
}

float TongueCourse::LengthAt(int frame) const {
    if (frame < 1 || frame > RecoilEnd()) return 0;
    return lengths_[frame - 1];
}

std::vector<TongueShape> TongueCourse::ShapesAlong(const SeenTongue& tongue,
                                                   engine::Vec2 direction) const {
    std::vector<TongueShape> shapes;
    for (int j = FirstOut(); j < RecoilEnd(); ++j)
        shapes.push_back({tongue.base, direction, LengthAt(j), tongue.HalfWidth()});
    return shapes;
}

}  // namespace snaptongue::app
