#pragma once
// The windowed backend's textures: an image's pixels decoded from its file when it is first
// drawn (kept until the image library releases the image) without their clear margins, and the
// generated white shapes that tinted sprites use.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/sdl_add_ons.h"
#include "engine/render/image.h"
#include "engine/render/texture_store.h"

namespace engine {

class Log;

struct SdlTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // no alpha channel: it can be drawn without blending
                          // The part of the image the texture holds (SDL's top-left pixels): its
                          // clear margins are
    // cut off, as drawing them would blend nothing over the screen.
    SDL_Rect kept{};
    // For a picture mostly clear inside (a frame), the rectangles of `kept` that hold anything,
    // drawn one by one when the picture is not turned; empty: `kept` is drawn whole.
    std::vector<SDL_Rect> parts;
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
    const ImageCalls* image_;  // null without SDL2_image: no picture is decoded
    std::unordered_map<uint64_t, SdlTexture> textures_;  // by image id; no texture: undecodable
    SdlTexture square_;
    SdlTexture circle_;
};

}  // namespace engine
