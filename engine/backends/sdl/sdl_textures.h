#pragma once
// The windowed backend's textures: images loaded from files (by id) and the generated white
// shapes that tinted sprites use.

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/image_loader.h"

namespace engine {

class SdlTextures final : public ImageLoader {
  public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    std::optional<LoadedImage> LoadImageFile(const std::filesystem::path& file,
                                             std::string& error) override;

    // The texture of an image (a file's, or the generated one of a built-in shape).
    SDL_Texture* TextureOf(const Image& image) const;
    SDL_Texture* WhiteSquare() const { return square_; }

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    SDL_Texture* square_ = nullptr;
    SDL_Texture* circle_ = nullptr;
};

}  // namespace engine
