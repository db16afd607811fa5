#include "engine/backends/sdl/sdl_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A white disc whose edge fades over one pixel, so scaled circles stay smooth.
SDL_Surface* MakeShape(int size, bool circle) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float alpha = circle ? std::clamp(r - d, 0.0f, 1.0f) : 1.0f;
            Uint8* p = row + 4 * x;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(alpha * 255 + 0.5f);
        }
    }
    return s;
}

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    const int size = Image::Builtin(ImageShape::Square)->Width();
    square_ = ToTexture(renderer_, MakeShape(size, false));
    circle_ = ToTexture(renderer_, MakeShape(size, true));
}

SdlTextures::~SdlTextures() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (square_) SDL_DestroyTexture(square_);
    if (circle_) SDL_DestroyTexture(circle_);
}

std::optional<LoadedImage> SdlTextures::LoadImageFile(const std::filesystem::path& file,
                                                      std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    const int w = surface->w;
    const int h = surface->h;
    SDL_Texture* texture = ToTexture(renderer_, surface);
    if (!texture) {
        error = SDL_GetError();
        return std::nullopt;
    }
    textures_.push_back(texture);
    return LoadedImage{w, h, static_cast<int>(textures_.size()) - 1};
}

SDL_Texture* SdlTextures::TextureOf(const Image& image) const {
    switch (image.Shape()) {
        case ImageShape::Square:
            return square_;
        case ImageShape::Circle:
            return circle_;
        case ImageShape::File:
            break;
    }
    const int id = image.TextureId();
    return id >= 0 && id < static_cast<int>(textures_.size()) ? textures_[id] : nullptr;
}

}  // namespace engine
