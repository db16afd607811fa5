#pragma once
// Image: a picture loaded by name from the asset folders (images/<name>.png or .svg), or one
// of the built-in white shapes that sprites tint by their colour.

#include <memory>
#include <string>

namespace engine {

enum class ImageShape {
    File,    // a picture from the asset folders
    Square,  // built-in solid white square
    Circle,  // built-in white disc on a clear background (stretched into ellipses)
};

class Image {
  public:
    Image(std::string name, int width, int height, int textureId,
          ImageShape shape = ImageShape::File)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          textureId_(textureId),
          shape_(shape) {}

    const std::string& name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    ImageShape Shape() const { return shape_; }
    // The backend's texture; -1 for built-in shapes and headless runs.
    int TextureId() const { return textureId_; }

    static std::shared_ptr<const Image> Builtin(ImageShape shape);

  private:
    std::string name_;
    int width_;
    int height_;
    int textureId_;
    ImageShape shape_;
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace engine
