#pragma once
// UIText: a string drawn with a TrueType font from the asset folders (fonts/<font>.ttf) in
// its RectTransform, wrapped at its width. Rendered text is cached until it changes.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class UIText final : public Component {
  public:
    UIText() = default;
    explicit UIText(std::string t) : text(std::move(t)) {}

    static constexpr const char* kDefaultFont = "Comfortaa-Bold";

    std::string text;     // UTF-8; '\n' breaks lines
    float fontSize = 32;  // canvas units
    Color color = Color::Black();
    TextAlign alignment = TextAlign::MiddleCenter;
    std::string font = kDefaultFont;
    bool wrap = true;
    bool raycastTarget = false;
};

}  // namespace engine
