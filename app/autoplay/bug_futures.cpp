#include "app/autoplay/bug_futures.h"

#include <algorithm>

namespace snaptongue::app {
namespace {

// A new velocity component: back toward the box when outside it, else either way.
float NewComponent(float position, float low, float high, float range, std::mt19937& random) {
    float from = -range;
    float to = range;
    if (position < low) from = range / 50;
    if (position > high) to = -range / 50;
    return std::uniform_real_distribution<float>(std::min(from, to), std::max(from, to))(random);
}

}  // namespace

engine::Vec2 OnCourse(const SeenBug& bug, int frame, float frameTime) {
    return bug.position + bug.velocity * (static_cast<float>(frame) * frameTime);
}

BugFutures SampleFutures(const SeenBug& bug, int frames, int futures, float frameTime,
                         const FlightModel& model, std::mt19937& random) {
    BugFutures result;
    result.positions.assign(frames + 1, std::vector<engine::Vec2>(futures, bug.position));
    const bool standard = bug.steadyFor < model.longestCourse;
    std::uniform_real_distribution<float> course(model.shortestCourse, model.longestCourse);
    for (int k = 0; k < futures; ++k) {
        engine::Vec2 at = bug.position;
        engine::Vec2 velocity = bug.velocity;
        // What is left of the present course: a course longer than it has lasted so far.
        float left = 1e9f;
        if (standard) {
            left = std::uniform_real_distribution<float>(
                       std::max(model.shortestCourse, bug.steadyFor), model.longestCourse)(random) -
                   bug.steadyFor;
        }
        // As in the game: a course that runs out changes in the frame step, before the move.
        for (int f = 1; f <= frames; ++f) {
            left -= frameTime;
            if (left <= 0) {
                velocity = {
                    NewComponent(at.x, model.boxMin.x, model.boxMax.x, bug.speedRange, random),
                    NewComponent(at.y, model.boxMin.y, model.boxMax.y, bug.speedRange, random)};
                left += course(random);
            }
            at += velocity * frameTime;
            result.positions[f][k] = at;
        }
    }
    return result;
}

}  // namespace snaptongue::app
