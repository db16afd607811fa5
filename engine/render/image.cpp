#include "engine/render/image.h"

namespace engine {

namespace {
// Size of the generated textures; the circle needs enough pixels for a smooth edge.
constexpr int kBuiltinSize = 128;
}  // namespace

std::shared_ptr<const Image> Image::Builtin(ImageShape shape) {
    static const auto square = std::make_shared<const Image>(
        "builtin:square", kBuiltinSize, kBuiltinSize, "", 0, ImageShape::Square);
    static const auto circle = std::make_shared<const Image>(
        "builtin:circle", kBuiltinSize, kBuiltinSize, "", 0, ImageShape::Circle);
    return shape == ImageShape::Circle ? circle : square;
}

}  // namespace engine
