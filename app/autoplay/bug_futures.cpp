#include "app/autoplay/bug_futures.h"

#include <algorithm>
#include <cmath>

namespace snaptongue::app {
namespace {

// A velocity component pointing back toward the box when the bug is outside it.
float Inward(float component, float position, float low, float high) {
    if ((position < low && component < 0) || (position > high && component > 0)) return -component;
    return component;
}

}  // namespace

engine::Vec2 OnCourse(const SeenBug& bug, int frame, float frameTime) {
    return bug.position + bug.velocity * (static_cast<float>(frame) * frameTime);
}

BugFutures::BugFutures(FutureStore& store, const SeenBug& bug, std::span<const engine::Vec2> turns,
                       float speedFactor, int frames, int count, float frameTime,
                       const FlightModel& model, std::mt19937& random)
    : places_(&store.places_), first_(store.places_.size()), frames_(frames), count_(count) {
    store.places_.resize(first_ + static_cast<size_t>(count) * (frames + 1));
    const bool turning = bug.steadyFor < bug.longestCourse;
    std::uniform_real_distribution<float> course(model.shortestCourse, bug.longestCourse);
    // A kind that flies within the standard flight's speeds is drawn as the standard flight (it
    // is exactly that); a faster one (dashes, dives, phases) from its own turns.
    const bool ownTurns =
        turns.size() >= model.turnsToTrust && std::ranges::any_of(turns, [&](engine::Vec2 v) {
            return std::max(std::abs(v.x), std::abs(v.y)) > model.standardSpeed * 1.01f;
        });
    std::uniform_int_distribution<size_t> pick(0, turns.empty() ? 0 : turns.size() - 1);
    std::uniform_real_distribution<float> standard(-model.standardSpeed, model.standardSpeed);
    auto turn = [&](engine::Vec2 at) {
        const engine::Vec2 v =
            ownTurns ? turns[pick(random)] : engine::Vec2{standard(random), standard(random)};
        return engine::Vec2{Inward(v.x, at.x, model.boxMin.x, model.boxMax.x),
                            Inward(v.y, at.y, model.boxMin.y, model.boxMax.y)} *
               speedFactor;
    };
    for (int k = 0; k < count; ++k) {
        engine::Vec2* place = &store.places_[first_ + static_cast<size_t>(k) * (frames + 1)];
        place[0] = bug.position;
        engine::Vec2 at = bug.position;
        engine::Vec2 velocity = bug.velocity;
        // What is left of the present course: a course longer than it has lasted so far.
        float left = 1e9f;
        if (turning) {
            left = std::uniform_real_distribution<float>(
                       std::max(model.shortestCourse, bug.steadyFor), bug.longestCourse)(random) -
                   bug.steadyFor;
        }
        // As in the game: a course that runs out changes in the frame step, before the move.
        for (int f = 1; f <= frames; ++f) {
            left -= frameTime;
            if (left <= 0) {
                velocity = turn(at);
                left += course(random);
            }
            at += velocity * frameTime;
            place[f] = at;
        }
    }
}

}  // namespace snaptongue::app
