/*
 * Reads an image file through SDL_image for its width and height, or returns nothing and the
 * library's error text.
 */
#include "engine/backends/headless/headless_backend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<LoadedImage> HeadlessBackend::LoadImageFile(const std::filesystem::path& file,
                                                          std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    LoadedImage image{surface->w, surface->h, -1};
    // The size is already copied, so the surface can go.
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
