/*
 * Renders strings to white textures and caches them by font, size, wrap width, alignment and text.
 * A miss in Render opens the font through Font, which takes the file's bytes from FontFile; each
 * of these steps remembers its failures too. The cache owns the textures it returns, and EndFrame,
 * called once a frame, destroys those long unused.
 */
#include "engine/backends/sdl/sdl_text.h"

#include <fstream>
#include <iterator>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Counted in EndFrame calls: about five seconds at 60 frames a second.
constexpr int64_t kUnusedFramesKept = 300;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::vector<std::filesystem::path> assetRoots, Log& log)
    : renderer_(renderer), roots_(std::move(assetRoots)), log_(log) {}

SdlText::~SdlText() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.rendered.texture);
    // Fonts close here in the body, while the file bytes they read from, a member, still exist.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

const std::vector<char>* SdlText::FontFile(const std::string& name) {
    // A failed name keeps its empty entry, so it is searched for and logged once.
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

TTF_Font* SdlText::Font(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const std::vector<char>* bytes = FontFile(name)) {
        // The font reads its file's bytes while it is open: they stay until the destructor.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                              pixelSize);
        // Fonts open once per size, but the set limits the warning to one per name.
        if (!font && missingFonts_.insert(name).second)
            log_.Warning("Font unreadable: " + name + ": " + TTF_GetError());
    }
    // Null is stored as well, which stops a retry on each call.
    fonts_[key] = font;
    return font;
}

RenderedText SdlText::Render(const std::string& font, int pixelSize, const std::string& text,
                             int wrapWidth, int align) {
    if (text.empty() || pixelSize <= 0) return {};
    TextKey key{font, pixelSize, wrapWidth, align, text};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    // Entered before rendering: a failure leaves an entry without a texture, which later calls
    // return until it ages out.
    Entry& entry = cache_[key];
    entry.lastUsed = frame_;
    TTF_Font* f = Font(font, pixelSize);
    if (!f) return {};
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                            : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
    if (!surface) return {};
    entry.rendered = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (entry.rendered.texture)
        SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
    return entry.rendered;
}

void SdlText::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [&](auto& kv) {
        // An entry last used in frame 10 survives at 310 and goes at 311.
        if (frame_ - kv.second.lastUsed <= kUnusedFramesKept) return false;
        if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
        return true;
    });
}

}  // namespace engine
