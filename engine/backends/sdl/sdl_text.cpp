/*
 * Renders texts to white textures and caches them by font, size, wrap width, alignment and text.
 * The cache owns the textures: callers get a plain handle, good until EndFrame drops the entry or
 * the object is destroyed. EndFrame also advances the frame count by which entries age.
 */
#include "engine/backends/sdl/sdl_text.h"

namespace engine {

namespace {
constexpr int64_t kUnusedFramesKept = 300;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::vector<std::filesystem::path> assetRoots, Log& log)
    : renderer_(renderer), ttf_(OpenSdlTtf(log)), fonts_(std::move(assetRoots), log) {}

SdlText::~SdlText() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.rendered.texture);
}

RenderedText SdlText::Render(const std::string& font, int pixelSize, const std::string& text,
                             int wrapWidth, int align) {
    if (text.empty() || pixelSize <= 0) return {};
    TextKey key{font, pixelSize, wrapWidth, align, text};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    // Added before rendering, so a failure is remembered as a null texture and not retried while
    // the entry lives.
    Entry& entry = cache_[key];
    entry.lastUsed = frame_;
    TTF_Font* f = ttf_ ? fonts_.Font(font, pixelSize) : nullptr;
    if (!f) return {};
    // The font is shared by texts of different alignments, so this is set before each rendering.
    ttf_->TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                     : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                  : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface = ttf_->TTF_RenderUTF8_Blended_Wrapped(
        f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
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
        // An entry last used in frame 10 survives until the count reaches 311.
        if (frame_ - kv.second.lastUsed <= kUnusedFramesKept) return false;
        if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
        return true;
    });
}

}  // namespace engine
