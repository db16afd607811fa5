#pragma once
// Images by name, loaded once and kept while anything uses them. Loading reads only the size;
// a missing or unreadable picture gives null and is logged once (a sprite without an image
// draws nothing).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Log;
class TextureStore;

class ImageLibrary {
  public:
    ImageLibrary(std::vector<std::filesystem::path> assetRoots, TextureStore& textures, Log& log);

    // images/<name>.png, else images/<name>.svg, in the first asset folder that has it.
    ImageRef Load(const std::string& name);
    // Forgets the images nothing holds any more, with their textures (after a scene change).
    void ReleaseUnused();
    // The images held now, missing ones not counted.
    int LoadedCount() const;

  private:
    std::vector<std::filesystem::path> roots_;
    TextureStore& textures_;
    Log& log_;
    std::map<std::string, ImageRef> cache_;  // null entries: known missing
    uint64_t nextId_ = 1;
};

}  // namespace engine
