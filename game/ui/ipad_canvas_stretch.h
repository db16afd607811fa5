#pragma once
// The wide-screen rule of the UI scaling: a screen at least twice as wide as it is high
// matches the reference height; every other shape (4:3, 16:9, portrait) matches the width.

#include "engine/core/component.h"

namespace snaptongue {

class iPadCanvasStretch : public engine::Component {
  public:
    void Start() override;

    // 1 (match height) or 0 (match width) for a screen in pixels.
    static float MatchFor(int width, int height);
};

}  // namespace snaptongue
