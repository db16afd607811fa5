#pragma once
// SpriteRenderer: draws a sprite at its entity's world transform, tinted by `color`. World
// sprites are drawn by sortingLayer, then sortingOrder, then creation order.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer final : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The drawn rectangle in world units, ignoring rotation.
    Rect WorldBounds() const;
};

}  // namespace engine
