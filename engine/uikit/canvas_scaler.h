#pragma once
// CanvasScaler: scales its canvas from a reference resolution, matching the screen's width
// (match 0), height (match 1) or a blend:
//   scale = exp(lerp(log(screenW / refW), log(screenH / refH), match))

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler final : public Component {
  public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0..1

    float ScaleFactor(Vec2 screenSize) const;
    static float ScaleFactor(Vec2 screenSize, Vec2 reference, float match);
};

}  // namespace engine
