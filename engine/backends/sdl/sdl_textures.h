#pragma once
// The windowed backend's textures: an image's pixels decoded from its file when it is first
// drawn (kept until the image library releases the image), and the generated white shapes
// that tinted sprites use.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/image.h"
#include "engine/render/texture_store.h"

namespace engine {

class Log;

struct SdlTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // no alpha channel: it can be drawn without blending
};

class SdlTextures final : public TextureStore {
  public:
    SdlTextures(SDL_Renderer* renderer, Log& log);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The texture of an image (its file's, decoded now if need be, or a built-in shape's);
    // null when the file cannot be decoded (logged once).
    const SdlTexture* TextureOf(const Image& image);
    void Release(const Image& image) override;

  private:
    SDL_Renderer* renderer_;
    Log& log_;
    std::unordered_map<uint64_t, SdlTexture> textures_;  // by image id; no texture: undecodable
    SdlTexture square_;
    SdlTexture circle_;
};

}  // namespace engine
