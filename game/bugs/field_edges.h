#pragma once
// The play field as bugs meet it, in world units with y up: the left, right and top edges that
// bugs come in at, and the box they roam in unless their kind says otherwise.

#include "engine/core/math.h"

namespace engine {
class Random;
}

namespace snaptongue::field {

inline constexpr int kLeft = 0;
inline constexpr int kRight = 18;
inline constexpr int kTop = 10;
inline constexpr float kMiddleX = (kLeft + kRight) / 2.0f;
// A side entry is at a whole height from this to the top.
inline constexpr int kLowestSideEntry = 2;

// The default roaming box.
inline constexpr float kRoamLeft = 1;
inline constexpr float kRoamRight = 17;
inline constexpr float kRoamBottom = 3;
inline constexpr float kRoamTop = 9;

enum class Edge { Left, Right, Top };

struct EdgePoint {
    engine::Vec2 at;
    Edge edge;
};

// A side point or a top point, equally likely.
EdgePoint RandomEdgePoint(engine::Random& random);
// The left or the right edge, equally likely, at a whole height from kLowestSideEntry to kTop.
EdgePoint RandomSidePoint(engine::Random& random);
// The top edge at a whole x from kLeft to kRight.
EdgePoint RandomTopPoint(engine::Random& random);

}  // namespace snaptongue::field
