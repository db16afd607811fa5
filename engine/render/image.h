#pragma once
// Image: a picture loaded by name from the asset folders (images/<name>.png or .svg), or one
// of the built-in white shapes that sprites tint by their colour. An image knows its size in
// pixels from its file's header; a windowed backend decodes its pixels when it is first drawn.

#include <cstdint>
#include <filesystem>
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
    Image(std::string name, int width, int height, std::filesystem::path file, uint64_t id,
          ImageShape shape = ImageShape::File)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          file_(std::move(file)),
          id_(id),
          shape_(shape) {}

    const std::string& name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    ImageShape Shape() const { return shape_; }
    // The file its pixels come from (empty for built-in shapes).
    const std::filesystem::path& File() const { return file_; }
    // Unique among the images of a run: what a backend keeps its texture under.
    uint64_t Id() const { return id_; }

    static std::shared_ptr<const Image> Builtin(ImageShape shape);

  private:
    std::string name_;
    int width_;
    int height_;
    std::filesystem::path file_;
    uint64_t id_;
    ImageShape shape_;
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace engine
