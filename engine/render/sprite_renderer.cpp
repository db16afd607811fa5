/*
 * Computes where a sprite lies in the world from its size, pivot and scale.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Rect SpriteRenderer::WorldBounds() const {
    const Vec2 scale = transform().LossyScale();
    // A negative scale must not turn the size negative.
    const Vec2 size = Scale(sprite.WorldSize(), {std::abs(scale.x), std::abs(scale.y)});
    const Vec2 position = transform().Position().xy();
    const Vec2 min = position - Scale(size, sprite.pivot);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
