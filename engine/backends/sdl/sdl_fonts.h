#pragma once
// The game's fonts for SDL_ttf: each font file read once, opened per pixel size from memory;
// and how a text lays out in a box of a width, as the drawer wraps it, without drawing it.
// TTF_Init must have been called (and not undone) while an SdlFonts lives.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/sdl_add_ons.h"

namespace engine {

class Log;

// A text as SDL_ttf lays it out.
struct TextLayout {
    int width = 0;   // pixels, the widest line
    int height = 0;  // pixels, all lines
    int lines = 0;
    int lineHeight = 0;       // pixels from one line to the next
    bool brokenWord = false;  // a word wider than the wrap width is split inside itself
};

class SdlFonts {
  public:
    SdlFonts(std::vector<std::filesystem::path> assetRoots, Log& log);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Null (and logged once) when the font is missing or unreadable.
    TTF_Font* Font(const std::string& name, int pixelSize);
    // `wrapWidth` 0: no wrapping, lines only at '\n'.
    TextLayout Layout(const std::string& font, int pixelSize, const std::string& text,
                      int wrapWidth);

  private:
    // The bytes of the font file, read on first use; null (and logged once) when missing.
    const std::vector<char>* FontFile(const std::string& name);

    std::vector<std::filesystem::path> roots_;
    Log& log_;
    const TextCalls* ttf_;                                // null without SDL2_ttf: no font opens
    std::map<std::string, std::vector<char>> fontFiles_;  // empty: missing or unreadable
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> missingFonts_;
};

}  // namespace engine
