/*
 * Builds sprites and settles their size. The factories only fill in fields; PixelRect and
 * WorldSize decide at each call which of them apply, so fields may be changed afterwards.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite Sprite::FromImage(ImageRef image, float pixelsPerUnit, Vec2 pivot) {
    Sprite s;
    s.image = std::move(image);
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

Sprite Sprite::Create(ImageRef image, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    Sprite s = FromImage(std::move(image), pixelsPerUnit, pivot);
    s.rect = rect;
    return s;
}

Sprite Sprite::Solid(Vec2 worldSize) {
    Sprite s;
    s.image = Image::Builtin(ImageShape::Square);
    s.worldSize = worldSize;
    return s;
}

Sprite Sprite::Ellipse(Vec2 worldSize) {
    Sprite s;
    s.image = Image::Builtin(ImageShape::Circle);
    s.worldSize = worldSize;
    return s;
}

Rect Sprite::PixelRect() const {
    // Both sides must be positive, else the whole image is used.
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!image) return {};
    return {0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())};
}

Vec2 Sprite::WorldSize() const {
    // One non-zero side is enough: {2, 0} is returned as it is.
    if (worldSize.x != 0 || worldSize.y != 0) return worldSize;
    if (pixelsPerUnit <= 0) return {};
    // 200 x 50 pixels at 100 per unit give 2 x 0.5.
    return PixelRect().Size() / pixelsPerUnit;
}

}  // namespace engine
