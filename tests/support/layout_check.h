#pragma once
// The layout check: what a player would see wrong on one screen of a scene as it stands. Texts
// that wrap when their box holds one line, split a word, run out of their box, hang across the
// edge of a picture they are not on or lie under one drawn later, or come out smaller than
// kMinTextPixels; buttons outside the screen or its safe area, or over each other. Only what
// shows is looked at: elements of hidden canvases, parked off the screen or fully clear are not.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Scene;
class SdlFonts;
}  // namespace engine

namespace testsupport {

// The smallest text size, in screen pixels: the 11 points that phone interface guidelines give
// as the least for a caption, at one pixel per point (a 640 x 360 window).
inline constexpr int kMinTextPixels = 11;

// One line per fault, naming the element and what is wrong with it.
std::vector<std::string> CheckLayout(engine::Scene& scene, engine::SdlFonts& fonts,
                                     engine::Rect safeArea);

}  // namespace testsupport
