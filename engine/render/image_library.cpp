/*
 * Keeps a map from names to shared images, filled by Load and thinned by ReleaseUnused. Reference
 * counts alone decide what is still in use, so a caller keeps an image alive by holding its
 * ImageRef.
 */
#include "engine/render/image_library.h"

#include <algorithm>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/render/image_size.h"
#include "engine/render/texture_store.h"

namespace engine {

ImageLibrary::ImageLibrary(std::vector<std::filesystem::path> assetRoots, TextureStore& textures,
                           Log& log)
    : roots_(std::move(assetRoots)), textures_(textures), log_(log) {}

ImageRef ImageLibrary::Load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // A map reference stays valid, so assigning to entry below fills the cache itself.
    ImageRef& entry = cache_[name];  // a missing picture is remembered, so logged once
    const auto file = FindAsset(roots_, "images", name, {".png", ".svg"});
    if (!file) {
        log_.Warning("Image not found: " + name);
        return entry;
    }
    std::string error;
    const auto size = ReadImageSize(*file, error);
    if (!size) {
        log_.Warning("Image unreadable: " + file->string() + ": " + error);
        return entry;
    }
    // Ids start at 1 and are not reused: an image dropped and loaded again gets a new one. The
    // built-in shapes carry 0.
    entry = std::make_shared<const Image>(name, size->width, size->height, *file, nextId_++);
    return entry;
}

void ImageLibrary::ReleaseUnused() {
    std::erase_if(cache_, [&](const auto& entry) {
        const ImageRef& image = entry.second;
        // A count of 1 is the cache's own reference. Null entries stay, so a missing name is not
        // searched for again.
        if (!image || image.use_count() > 1) return false;
        // Must come before the erase, while the image still exists.
        textures_.Release(*image);
        return true;
    });
}

int ImageLibrary::LoadedCount() const {
    return static_cast<int>(std::count_if(
        cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

}  // namespace engine
