#include "engine/render/image_library.h"

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/render/image_loader.h"

namespace engine {

ImageLibrary::ImageLibrary(std::vector<std::filesystem::path> assetRoots, ImageLoader& loader,
                           Log& log)
    : roots_(std::move(assetRoots)), loader_(loader), log_(log) {}

ImageRef ImageLibrary::Load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    ImageRef& entry = cache_[name];  // a missing picture is remembered, so logged once
    const auto file = FindAsset(roots_, "images", name, {".png", ".svg"});
    if (!file) {
        log_.Warning("Image not found: " + name);
        return entry;
    }
    std::string error;
    const auto loaded = loader_.LoadImageFile(*file, error);
    if (!loaded) {
        log_.Warning("Image unreadable: " + file->string() + ": " + error);
        return entry;
    }
    entry = std::make_shared<const Image>(name, loaded->width, loaded->height, loaded->textureId);
    return entry;
}

}  // namespace engine
