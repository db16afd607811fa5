#include "engine/backends/sdl/sdl_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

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

SdlTexture ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                        !surface->format->palette && SDL_HasColorKey(surface) == SDL_FALSE;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return {t, t && opaque};
}
}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    const int size = Image::Builtin(ImageShape::Square)->Width();
    square_ = ToTexture(renderer_, MakeShape(size, false));
    circle_ = ToTexture(renderer_, MakeShape(size, true));
    square_.opaque = square_.texture != nullptr;  // every pixel of it is, alpha channel or not
}

SdlTextures::~SdlTextures() {
    for (auto& [id, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (const SdlTexture& t : {square_, circle_})
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const SdlTexture* SdlTextures::TextureOf(const Image& image) {
    switch (image.Shape()) {
        case ImageShape::Square:
            return square_.texture ? &square_ : nullptr;
        case ImageShape::Circle:
            return circle_.texture ? &circle_ : nullptr;
        case ImageShape::File:
            break;
    }
    auto [it, added] = textures_.try_emplace(image.Id());
    if (added) {
        SDL_Surface* surface = IMG_Load(image.File().c_str());
        if (!surface)
            log_.Warning("Image unreadable: " + image.File().string() + ": " + IMG_GetError());
        it->second = ToTexture(renderer_, surface);
        if (surface && !it->second.texture)
            log_.Warning("Image unreadable: " + image.File().string() + ": " + SDL_GetError());
    }
    return it->second.texture ? &it->second : nullptr;
}

void SdlTextures::Release(const Image& image) {
    const auto it = textures_.find(image.Id());
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

}  // namespace engine
