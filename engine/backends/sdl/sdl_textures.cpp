/*
 * Turns surfaces, generated here or decoded by SDL_image, into textures cached by image id. The
 * first TextureOf call for a file decodes it; ToTexture then crops it with VisibleBounds and asks
 * VisibleParts whether the rest is worth drawing in pieces. The square and circle are made in the
 * constructor and live outside the map, so Release leaves them alone. The textures belong to the
 * renderer passed in, which must outlive this object.
 */
#include "engine/backends/sdl/sdl_textures.h"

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
            // Measured from the pixel's centre: with size 64 the radius is 32, so a centre 31.5
            // away gets alpha 0.5, stored as 128, while one 31 or less away is solid.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float alpha = circle ? std::clamp(r - d, 0.0f, 1.0f) : 1.0f;
            Uint8* p = row + 4 * x;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(alpha * 255 + 0.5f);
        }
    }
    return s;
}

// The smallest rectangle holding every pixel of an ARGB8888 surface that is not fully clear.
SDL_Rect VisibleBounds(const SDL_Surface& s) {
    // The edges start inside out so that the first visible pixel sets all four; `right` still at
    // -1 means there was none.
    int left = s.w, right = -1, top = s.h, bottom = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangles of `bounds` that hold a visible pixel, in cells of kCell pixels (runs along a
// row of cells, merged with the same run of the row above); none when they would spare less
// than a quarter of it.
constexpr int kCell = 32;
constexpr int kLeastSplitSide = 4 * kCell;

std::vector<SDL_Rect> VisibleParts(const SDL_Surface& s, SDL_Rect bounds) {
    if (bounds.w < kLeastSplitSide || bounds.h < kLeastSplitSide) return {};
    // Rounded up, so the last cell may be partial: 130 pixels make 5 columns, the fifth 2 pixels
    // wide, and the std::min calls below trim its run to the bounds.
    const int columns = (bounds.w + kCell - 1) / kCell;
    const int rows = (bounds.h + kCell - 1) / kCell;
    std::vector<bool> used(static_cast<size_t>(columns) * rows, false);
    for (int y = bounds.y; y < bounds.y + bounds.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = bounds.x; x < bounds.x + bounds.w; ++x)
            if ((row[x] >> 24) != 0)
                used[((y - bounds.y) / kCell) * columns + (x - bounds.x) / kCell] = true;
    }
    std::vector<SDL_Rect> parts;
    std::vector<SDL_Rect> above;  // the runs of the row before, as parts grown downwards
    long area = 0;
    for (int r = 0; r < rows; ++r) {
        std::vector<SDL_Rect> runs;
        for (int c = 0; c < columns;) {
            if (!used[r * columns + c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && used[r * columns + c]) ++c;
            const int x = bounds.x + first * kCell;
            const int y = bounds.y + r * kCell;
            runs.push_back({x, y, std::min(c * kCell, bounds.w) - first * kCell,
                            std::min(kCell, bounds.y + bounds.h - y)});
        }
        // A run extends a part only if x and width both match. In a 128 by 128 frame with its
        // middle four cells clear, the top run ends at the second row, the two sides grow to 64
        // high, and the bottom run starts anew: four parts.
        std::vector<SDL_Rect> grown;
        for (SDL_Rect run : runs) {
            const auto same = std::find_if(above.begin(), above.end(), [&](const SDL_Rect& a) {
                return a.x == run.x && a.w == run.w;
            });
            if (same != above.end()) {
                run = {same->x, same->y, same->w, same->h + run.h};
                // Taken out, so that what is left in `above` after the loop is just the parts this
                // row did not continue.
                above.erase(same);
            }
            grown.push_back(run);
        }
        parts.insert(parts.end(), above.begin(), above.end());  // those that stop here
        above = std::move(grown);
    }
    parts.insert(parts.end(), above.begin(), above.end());
    for (const SDL_Rect& part : parts) area += static_cast<long>(part.w) * part.h;
    // That frame's parts cover 12288 of 16384 pixels, exactly three quarters, and are kept; one
    // more used cell would give an empty list.
    if (area * 4 > static_cast<long>(bounds.w) * bounds.h * 3) return {};
    return parts;
}

// Takes the surface. A picture with an alpha channel loses its clear margins.
SdlTexture ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    // A palette or colour key can make pixels clear without an alpha channel, so such surfaces
    // take the conversion below, which turns that into alpha.
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                        !surface->format->palette && SDL_HasColorKey(surface) == SDL_FALSE;
    if (opaque) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        SDL_FreeSurface(surface);
        return {t, t != nullptr, whole, {}};
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return {};
    const SDL_Rect kept = VisibleBounds(*argb);
    SDL_Texture* t = nullptr;
    if (kept.w > 0) {
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kept.w,
                              kept.h);
        // Starts at the kept area's corner but steps by the full image's pitch, so each copied row
        // skips the margins.
        const Uint8* first =
            static_cast<const Uint8*>(argb->pixels) + kept.y * argb->pitch + kept.x * 4;
        if (t && SDL_UpdateTexture(t, nullptr, first, argb->pitch) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    // Reads the pixels, so it must come before the free. The parts are in the whole image's
    // coordinates, like `kept`, not relative to the texture's corner.
    std::vector<SDL_Rect> parts = t ? VisibleParts(*argb, kept) : std::vector<SDL_Rect>();
    SDL_FreeSurface(argb);
    return {t, false, kept, std::move(parts)};
}
}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), log_(log), image_(OpenSdlImage(log)) {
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
    // The entry goes in before decoding, so a failed file stays as one without a texture and is
    // not read again. Inserting other images does not move it, so the returned pointer holds until
    // Release.
    auto [it, added] = textures_.try_emplace(image.Id());
    if (added) {
        SDL_Surface* surface = image_ ? image_->IMG_Load(image.File().c_str()) : nullptr;
        if (!surface)
            log_.Warning("Image unreadable: " + image.File().string() + ": " +
                         (image_ ? SDL_GetError() : "SDL2_image is missing"));
        it->second = ToTexture(renderer_, surface);
        // A picture with nothing visible in it has no texture, and needs none.
        if (surface && !it->second.texture && it->second.kept.w > 0)
            log_.Warning("Image unreadable: " + image.File().string() + ": " + SDL_GetError());
    }
    return it->second.texture ? &it->second : nullptr;
}

// Pointers from TextureOf for this image dangle afterwards, and drawing it again decodes the file
// anew. A file image never drawn has no entry to drop.
void SdlTextures::Release(const Image& image) {
    const auto it = textures_.find(image.Id());
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

}  // namespace engine
