#pragma once
// Text for the windowed backend: each font file read once, opened per size from memory,
// rendered lines cached as white textures (tinted when drawn) and dropped after a few seconds
// unused.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

    TTF_Font* Font(const std::string& name, int pixelSize);
    // The bytes of the font file, read on first use; null (and logged once) when missing.
    const std::vector<char>* FontFile(const std::string& name);

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> roots_;
    Log& log_;
    std::map<std::string, std::vector<char>> fontFiles_;  // empty: missing or unreadable
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> missingFonts_;
    std::map<TextKey, Entry> cache_;
    int64_t frame_ = 0;
};

}  // namespace engine
