#pragma once
// Sprite: a rectangle of an image with a pivot and a size in world units (from pixels per
// unit, or given directly). A sprite without an image draws nothing.

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct Sprite {
    ImageRef image;
    Rect rect;               // in image pixels, origin at the bottom-left; empty = whole image
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rect, from its bottom-left corner
    float pixelsPerUnit = 100;
    Vec2 worldSize;  // when non-zero, the size in world units whatever the picture

    // The whole image.
    static Sprite FromImage(ImageRef image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    static Sprite Create(ImageRef image, Rect rect, Vec2 pivot, float pixelsPerUnit);
    // Built-in white shapes of a world size, tinted by the renderer's colour.
    static Sprite Solid(Vec2 worldSize);
    static Sprite Ellipse(Vec2 worldSize);

    bool Empty() const { return !image; }
    Rect PixelRect() const;  // `rect`, or the whole image
    Vec2 WorldSize() const;  // before the entity's scale
};

}  // namespace engine
