#pragma once
// Images by name, loaded once and cached. A missing or unreadable picture gives null and is
// logged once (a sprite without an image draws nothing).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Log;
class ImageLoader;

class ImageLibrary {
  public:
    ImageLibrary(std::vector<std::filesystem::path> assetRoots, ImageLoader& loader, Log& log);

    // images/<name>.png, else images/<name>.svg, in the first asset folder that has it.
    ImageRef Load(const std::string& name);

  private:
    std::vector<std::filesystem::path> roots_;
    ImageLoader& loader_;
    Log& log_;
    std::map<std::string, ImageRef> cache_;  // null entries: known missing
};

}  // namespace engine
