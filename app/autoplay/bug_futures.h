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

// The places of the futures drawn in one look, in one buffer kept from look to look: a look
// draws megabytes of them, and handing them back to the system each time cost a fifth of an
// autoplayed game. Cleared when a look begins; the futures drawn into it read it until then.
class FutureStore {
  public:
    void Clear() { places_.clear(); }

  private:
    friend class BugFutures;
    std::vector<engine::Vec2> places_;
};

// The bug's place in each of `count` futures, frame by frame from now (frame 0), drawn at once
// from `random` into `store`: one future after another in one block, as the planner reads them.
class BugFutures {
  public:
    // `turns`: the velocities its kind was seen to take when turning, at bug speed factor 1;
    // `speedFactor`: the present one (Freeze). Futures run `frames` frames on.
    BugFutures(FutureStore& store, const SeenBug& bug, std::span<const engine::Vec2> turns,
               float speedFactor, int frames, int count, float frameTime, const FlightModel& model,
               std::mt19937& random);

    // Future k, frame by frame (valid until the store is cleared or more futures are drawn).
    const engine::Vec2* Future(int future) const {
        return places_->data() + first_ + static_cast<size_t>(future) * (frames_ + 1);
    }
    int Count() const { return count_; }

  private:
    const std::vector<engine::Vec2>* places_;
    size_t first_;
    int frames_;
    int count_;
};

// The bug's place `frame` frames from now on its present course.
engine::Vec2 OnCourse(const SeenBug& bug, int frame, float frameTime);

}  // namespace snaptongue::app
