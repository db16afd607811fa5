#pragma once
// Where a bug may be in the coming frames. A bug of the standard flight keeps a velocity for a
// uniform time (1 to 50 hundredths of a second) and then draws a new one, each component
// uniform up to its kind's speed and pointing back inside its roaming box when it is out; the
// time it has already kept its velocity shortens what is left. Sampling many such futures
// tells how likely a throw is to meet it. A bug that has kept its velocity longer than the
// standard flight allows (dashes, patrols) is taken to keep it.

#include <random>
#include <vector>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

struct FlightModel {
    float shortestCourse = 0.01f;  // seconds
    float longestCourse = 0.5f;
    // The standard roaming box, world units.
    engine::Vec2 boxMin{1, 3};
    engine::Vec2 boxMax{17, 9};
};

// positions[f][k]: future k, `frame` f frames after now (f from 0, now being the bug's place).
struct BugFutures {
    std::vector<std::vector<engine::Vec2>> positions;
};

BugFutures SampleFutures(const SeenBug& bug, int frames, int futures, float frameTime,
                         const FlightModel& model, std::mt19937& random);

// The bug's place `frame` frames from now on its present course.
engine::Vec2 OnCourse(const SeenBug& bug, int frame, float frameTime);

}  // namespace snaptongue::app
