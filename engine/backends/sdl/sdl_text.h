#pragma once
// Text for the windowed backend: rendered lines cached as white textures (tinted when drawn)
// and dropped after a few seconds unused.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/sdl_fonts.h"

namespace engine {

class Log;

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class SdlText {
  public:
    SdlText(SDL_Renderer* renderer, std::vector<std::filesystem::path> assetRoots, Log& log);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // `wrapWidth` 0: no wrapping. `align`: 0 left, 1 centre, 2 right (for wrapped lines).
    RenderedText Render(const std::string& font, int pixelSize, const std::string& text,
                        int wrapWidth, int align);
    // Once a frame: forget texts not drawn for a while.
    void EndFrame();

  private:
    using TextKey = std::tuple<std::string, int, int, int, std::string>;
    struct Entry {
        RenderedText rendered;
        int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    const TextCalls* ttf_;  // null without SDL2_ttf: no text is drawn
    SdlFonts fonts_;
    std::map<TextKey, Entry> cache_;
    int64_t frame_ = 0;
};

}  // namespace engine
