#pragma once
// UIImage: a sprite, or a plain colour rectangle when the sprite has no image, stretched over
// its RectTransform and turned by its entity's rotation. It catches clicks (hiding buttons
// below it) while raycastTarget is set.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class UIImage final : public Component {
  public:
    UIImage() = default;
    explicit UIImage(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;  // fit the sprite inside the rectangle instead of stretching
    // With preserveAspect: cover the rectangle instead, the sprite's overhang cut off by the
    // screen (a full-screen picture on any shape).
    bool coverRect = false;
};

}  // namespace engine
