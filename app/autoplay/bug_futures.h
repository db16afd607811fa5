#pragma once
// Where a bug may be in the coming frames. A bug keeps a velocity for a uniform time, from a
// hundredth of a second up to the longest course seen on its kind (half a second for the
// standard flight; longer for dashes and patrols), and then takes a new one: the standard
// flight's (each component uniform up to 5), or, for a kind seen to fly faster than that, one of
// the velocities it was seen to take; turned back toward its roaming box when out of it. The time
// it has already kept its velocity shortens what is left. Sampling many such futures tells how
// likely a throw is to meet it. A bug that has kept its velocity longer than any course seen on its
// kind is taken to keep it.

#include <random>
#include <span>
#include <vector>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

struct FlightModel {
    float shortestCourse = 0.01f;  // seconds
    // Turns a kind must have been seen to make before its own are used, and the standard
    // flight's fastest velocity component.
    size_t turnsToTrust = 8;
    float standardSpeed = 5;
    // The standard roaming box, world units.
    engine::Vec2 boxMin{1, 3};
    engine::Vec2 boxMax{17, 9};
};

// The bug's place in each of `count` futures, frame by frame from now (frame 0), drawn at once
// from `random`: one future after another in one block, as the planner reads them.
class BugFutures {
  public:
    // `turns`: the velocities its kind was seen to take when turning, at bug speed factor 1;
    // `speedFactor`: the present one (Freeze). Futures run `frames` frames on.
    BugFutures(const SeenBug& bug, std::span<const engine::Vec2> turns, float speedFactor,
               int frames, int count, float frameTime, const FlightModel& model,
               std::mt19937& random);

    // Future k, frame by frame.
    const engine::Vec2* Future(int future) const {
        return &places_[static_cast<size_t>(future) * (frames_ + 1)];
    }
    int Count() const { return count_; }

  private:
    int frames_;
    int count_;
    std::vector<engine::Vec2> places_;
};

// The bug's place `frame` frames from now on its present course.
engine::Vec2 OnCourse(const SeenBug& bug, int frame, float frameTime);

}  // namespace snaptongue::app
