#pragma once
// What a backend does to turn an image file into an Image (a texture when windowed, only
// its size when headless).

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct LoadedImage {
    int width = 0;
    int height = 0;
    int textureId = -1;
};

class ImageLoader {
  public:
    virtual ~ImageLoader() = default;
    // Empty when the file cannot be read as an image; `error` says why.
    virtual std::optional<LoadedImage> LoadImageFile(const std::filesystem::path& file,
                                                     std::string& error) = 0;
};

}  // namespace engine
