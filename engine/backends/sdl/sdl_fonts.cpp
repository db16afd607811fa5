/*
 * Loads font files into memory, opens them with SDL_ttf per name and pixel size, and measures
 * wrapped text. A request goes from the opened fonts to the file bytes to the disk, and each of
 * the two caches also remembers failures, so a bad font is not tried again. Measuring renders the
 * text to a surface and throws it away.
 */
#include "engine/backends/sdl/sdl_fonts.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

SdlFonts::SdlFonts(std::vector<std::filesystem::path> assetRoots, Log& log)
    : roots_(std::move(assetRoots)), log_(log), ttf_(OpenSdlTtf(log)) {}

SdlFonts::~SdlFonts() {
    // Runs before the members are destroyed, so the fonts close while the file bytes they read
    // from still exist.
    for (auto& [key, font] : fonts_)
        if (font) ttf_->TTF_CloseFont(font);
}

// The empty entry added first marks the name as tried. The returned pointer stays good as other
// fonts are added, since map elements do not move.
const std::vector<char>* SdlFonts::FontFile(const std::string& name) {
    auto [it, added] = fontFiles_.try_emplace(name);
    if (added) {
        if (const auto file = FindAsset(roots_, "fonts", name, {".ttf", ".otf"})) {
            std::ifstream in(*file, std::ios::binary);
            it->second.assign(std::istreambuf_iterator<char>(in), {});
            if (it->second.empty()) log_.Warning("Font unreadable: " + file->string());
        } else {
            log_.Warning("Font not found: " + name);
        }
    }
    return it->second.empty() ? nullptr : &it->second;
}

TTF_Font* SdlFonts::Font(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const std::vector<char>* bytes = ttf_ ? FontFile(name) : nullptr) {
        // The font reads its file's bytes while it is open: they stay until the destructor.
        font = ttf_->TTF_OpenFontRW(
            SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
        // Each pixel size fails separately; the set keeps it to one warning per name.
        if (!font && missingFonts_.insert(name).second)
            log_.Warning("Font unreadable: " + name + ": " + SDL_GetError());
    }
    fonts_[key] = font;
    return font;
}

TextLayout SdlFonts::Layout(const std::string& fontName, int pixelSize, const std::string& text,
                            int wrapWidth) {
    TextLayout layout;
    TTF_Font* font = text.empty() || pixelSize <= 0 ? nullptr : Font(fontName, pixelSize);
    if (!font) return layout;
    layout.lineHeight = ttf_->TTF_FontLineSkip(font);
    // The drawer's own wrapping, so the measure is what the screen shows.
    SDL_Surface* surface = ttf_->TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
    if (!surface) return layout;
    layout.width = surface->w;
    layout.height = surface->h;
    SDL_FreeSurface(surface);
    // Rounds to the nearest whole line: height 75 with a line height of 30 gives (75 + 15) / 30 =
    // 3.
    layout.lines = std::max(1, (layout.height + layout.lineHeight / 2) / layout.lineHeight);
    if (wrapWidth > 0) {
        std::string word;
        // Runs one step past the end, so that the last word is measured too.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != ' ' && text[i] != '\n') {
                word += text[i];
                continue;
            }
            int w = 0;
            if (!word.empty() && ttf_->TTF_SizeUTF8(font, word.c_str(), &w, nullptr) == 0 &&
                w > wrapWidth)
                layout.brokenWord = true;
            word.clear();
        }
    }
    return layout;
}

}  // namespace engine
