/*
 * Draws whole-number entry points on the field's edges and returns each with the edge it lies on.
 */
#include "game/bugs/field_edges.h"

#include "engine/core/random.h"

namespace snaptongue::field {

EdgePoint RandomEdgePoint(engine::Random& random) {
    return random.RandomInt(1, 2) == 1 ? RandomSidePoint(random) : RandomTopPoint(random);
}

EdgePoint RandomSidePoint(engine::Random& random) {
    // The side is drawn before the height.
    const bool left = random.RandomInt(1, 2) == 1;
    const int height = random.RandomInt(kLowestSideEntry, kTop);
    // The edge is returned alongside the point because the position alone can't tell it: (0, 10)
    // can come from a side or a top draw.
    return {{static_cast<float>(left ? kLeft : kRight), static_cast<float>(height)},
            left ? Edge::Left : Edge::Right};
}

EdgePoint RandomTopPoint(engine::Random& random) {
    return {{static_cast<float>(random.RandomInt(kLeft, kRight)), static_cast<float>(kTop)},
            Edge::Top};
}

}  // namespace snaptongue::field
