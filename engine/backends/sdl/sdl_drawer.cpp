/*
 * Turns a scene into SDL_Renderer calls, world first and canvases over it. World sprites are first
 * placed as screen rectangles in a list reused from frame to frame, then culled, sorted and drawn
 * back to front; UI images skip the list and are drawn straight away in canvas order. Both end in
 * the same routine, which sets up the texture and copies it whole or part by part. Texts take a
 * cached texture from the text renderer instead. Positions are in pixels from the bottom left
 * until the SDL call, where y is flipped.
 */
#include "engine/backends/sdl/sdl_drawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/sdl_text.h"
#include "engine/backends/sdl/sdl_textures.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_frame.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "engine/uikit/ui_tree.h"

namespace engine {

namespace {
// How a button that is not interactable dims its image.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
// to 255, so the cast cannot overflow.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Flips y from bottom-left to top-left origin: on a screen 600 high, y 100 with height 200 becomes
// 600 - 100 - 200 = 300.
SDL_Rect ToSdl(Rect r, Vec2 screen) {
    return {static_cast<int>(std::floor(r.x)),
            static_cast<int>(std::floor(screen.y - r.y - r.height)),
            static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

// The box around `dest` turned by `degrees` about its pivot.
Rect TurnedBounds(Rect dest, Vec2 pivot, float degrees) {
    if (std::fmod(degrees, 360.0f) == 0) return dest;
    const Vec2 centre{dest.x + pivot.x * dest.width, dest.y + pivot.y * dest.height};
    // Start values far outside any screen, so the first corner replaces both.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner :
         {Vec2{dest.x, dest.y}, Vec2{dest.x + dest.width, dest.y},
          Vec2{dest.x, dest.y + dest.height}, Vec2{dest.x + dest.width, dest.y + dest.height}}) {
        const Vec2 p = centre + Rotate(corner - centre, degrees);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Strict comparisons: rectangles that only share an edge do not overlap, so a sprite just touching
// the view is skipped.
bool Overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Inside(Rect inner, Rect outer) {
    // Half a pixel of slack: both come from the same float sums.
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Text alignment as fractions of the free space: 0 left/bottom, 0.5 centre, 1 right/top.
Vec2 AlignFractions(TextAlign a) {
    // Relies on the enum running in rows of three, left to right from the top: 0 gives (0, 1), 4
    // gives (0.5, 0.5), 8 gives (1, 0). Reordering TextAlign breaks this.
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}
}  // namespace

void SdlDrawer::DrawScene(Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    if (const Camera* camera = Camera::Main(scene)) {
        DrawWorld(scene, *camera, screen);
    } else {
        // With no camera nothing else paints the background, and the UI would land on whatever the
        // target held before.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    DrawUi(scene, screen);
    // Must follow DrawUi: it ages the text cache, and the texts drawn this frame have just been
    // marked as used.
    text_.EndFrame();
}

void SdlDrawer::Fill(const SDL_Rect& area, Color color) {
    // A bar has no size when the view reaches that screen edge.
    if (area.w <= 0 || area.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlDrawer::DrawWorld(Scene& scene, const Camera& camera, Vec2 screen) {
    const Rect port = camera.DrawnPixels(screen);
    const SDL_Rect clip = ToSdl(port, screen);
    // The bars beside the view (a portrait screen's), black: the view itself is painted below.
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    Fill({0, 0, w, clip.y}, Color::Black());
    Fill({0, clip.y + clip.h, w, h - clip.y - clip.h}, Color::Black());
    Fill({0, clip.y, clip.x, clip.h}, Color::Black());
    Fill({clip.x + clip.w, clip.y, w - clip.x - clip.w, clip.h}, Color::Black());

    // The entries point at sprites inside the components, so they are good for this frame only;
    // clearing keeps the vector's memory.
    placed_.clear();
    // Taken from the whole viewport, not from the drawn pixels: a viewport 1080 high showing 10
    // units gives 108 pixels per unit.
    const float pixelsPerUnit = camera.ViewportPixels(screen).height / camera.ViewWorld().height;
    for (const SpriteRenderer* s : scene.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->enabled || s->sprite.Empty() || s->color.a <= 0) continue;
        const Transform& t = s->transform();
        const Vec2 scale = t.LossyScale();
        // The size stays positive under a negative scale; the mirroring goes into the pivot and
        // the flip flags instead.
        const Vec2 size =
            Scale(s->sprite.WorldSize(), {std::abs(scale.x), std::abs(scale.y)}) * pixelsPerUnit;
        if (size.x <= 0 || size.y <= 0) continue;
        Vec2 pivot = s->sprite.pivot;
        // A negative scale mirrors about the pivot.
        if (scale.x < 0) pivot.x = 1 - pivot.x;
        // A pivot of 0.25 becomes 0.75, so the larger share of the picture moves to the other side
        // of the object's position.
        if (scale.y < 0) pivot.y = 1 - pivot.y;
        const Vec2 at = camera.WorldToScreenPoint(t.Position(), screen).xy();
        // Puts the pivot point of the picture exactly on the object's position.
        const Rect dest{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
        if (!Overlaps(TurnedBounds(dest, pivot, t.Rotation()), port)) continue;
        // Two mirrorings cancel out: a sprite with flipX set and a negative x scale is drawn
        // unflipped.
        placed_.push_back({s->sortingLayer, s->sortingOrder, &s->sprite, s->color, dest, pivot,
                           t.Rotation(), s->flipX != (scale.x < 0), s->flipY != (scale.y < 0)});
    }
    // Stable, so sprites equal in layer and order keep the order the scene listed them in and do
    // not swap between frames.
    std::stable_sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.sortingLayer, a.sortingOrder) < std::tie(b.sortingLayer, b.sortingOrder);
    });
    // An opaque picture over all that is drawn (the scenery) needs no background colour under it.
    if (placed_.empty() || !CoversOpaquely(placed_.front(), port))
        Fill(clip, camera.backgroundColor);
    // Sprites reaching past the view would otherwise paint over the bars, which are already drawn.
    // The clip is lifted afterwards because the UI may use the whole screen.
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const Placed& p : placed_) Draw(p, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlDrawer::CoversOpaquely(const Placed& p, Rect area) {
    // The texture is looked up last, once the cheap tests pass. A missing texture counts as not
    // covering, so the background still gets painted.
    if (Channel(p.color.a) < 255 || std::fmod(p.degrees, 360.0f) != 0 || !Inside(area, p.dest))
        return false;
    const SdlTexture* texture = textures_.TextureOf(*p.sprite->image);
    return texture && texture->opaque;
}

void SdlDrawer::DrawUi(Scene& scene, Vec2 screen) {
    ForEachUiEntity(scene, [&](Entity& e, Canvas&) {
        // Image before text, so that an entity's label lies on top of its own picture.
        DrawUiImage(e, screen);
        DrawUiText(e, screen);
    });
}

void SdlDrawer::DrawUiImage(const Entity& e, Vec2 screen) {
    const UIImage* image = e.GetComponent<UIImage>();
    if (!image || !image->enabled) return;
    const UiFrame frame = FrameOf(e);
    Rect dest = frame.ScreenRect();
    // The local rectangle is measured from the pivot: x -50 with width 200 gives 50 / 200 = 0.25.
    // The lower bound avoids dividing by zero on an empty frame.
    const Vec2 pivot{-frame.localRect.x / std::max(frame.localRect.width, 1e-6f),
                     -frame.localRect.y / std::max(frame.localRect.height, 1e-6f)};
    Color color = image->color;
    if (const auto* button = e.GetComponent<UIButton>(); button && !button->interactable)
        color = Tint(color, kDisabledTint);
    // Parked off the screen, or clear: nothing to draw, nothing to decode.
    const Rect screenRect{0, 0, screen.x, screen.y};
    if (color.a <= 0 || !Overlaps(TurnedBounds(dest, pivot, frame.rotation), screenRect)) return;
    // A fill cannot be turned, so a rotated plain rectangle goes on as a solid sprite through
    // Draw.
    if (image->sprite.Empty() && std::fmod(frame.rotation, 360.0f) == 0) {
        // A plain rectangle (a dimmer): filled, with no texture to read.
        const SDL_FRect d{dest.x, screen.y - dest.y - dest.height, dest.width, dest.height};
        SDL_SetRenderDrawBlendMode(
            renderer_, Channel(color.a) < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                               Channel(color.a));
        SDL_RenderFillRectF(renderer_, &d);
        return;
    }
    const Sprite sprite = image->sprite.Empty() ? Sprite::Solid({1, 1}) : image->sprite;
    if (image->preserveAspect && !image->sprite.Empty()) {
        const Vec2 px = sprite.PixelRect().Size();
        // For a 50x50 picture in a 200x100 box, covering takes the larger factor 4 (200x200,
        // running past the box) and fitting the smaller 2 (100x100, inside it).
        const float fit = image->coverRect ? std::max(dest.width / px.x, dest.height / px.y)
                                           : std::min(dest.width / px.x, dest.height / px.y);
        const Vec2 size = px * fit;
        // Shares the spare space out by the pivot, so the pivot stays at the same screen point.
        // The share is negative when covering: 100 - 200 at pivot 0.5 moves y down by 50.
        dest = {dest.x + (dest.width - size.x) * pivot.x, dest.y + (dest.height - size.y) * pivot.y,
                size.x, size.y};
    }
    // Layer and order are not read here, as nothing is sorted. The pointer to the local sprite is
    // good only because Draw finishes before this returns.
    Draw({0, 0, &sprite, color, dest, pivot, frame.rotation, false, false}, screen);
}

void SdlDrawer::DrawUiText(const Entity& e, Vec2 screen) {
    const UIText* text = e.GetComponent<UIText>();
    if (!text || !text->enabled || text->text.empty() || text->color.a <= 0) return;
    const UiFrame frame = FrameOf(e);
    const Rect box = frame.ScreenRect();
    // A line may run past its box; not past the box's own size on each side.
    const Rect reach{box.x - box.width, box.y - box.height, 3 * box.width, 3 * box.height};
    if (!Overlaps(reach, {0, 0, screen.x, screen.y})) return;
    const int pixelSize =
        static_cast<int>(std::lround(text->fontSize * std::abs(frame.unitsToPixels.y)));
    const Vec2 align = AlignFractions(text->alignment);
    // Zero means no wrapping to Render, so a box narrower than a pixel wraps at 1 instead of
    // switching wrapping off.
    const int wrap = text->wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    // The horizontal fractions 0, 0.5 and 1 become the 0, 1 and 2 that Render takes for left,
    // centre and right.
    const RenderedText r =
        text_.Render(text->font, pixelSize, text->text, wrap, static_cast<int>(align.x * 2));
    if (!r.texture) return;
    const Vec2 size{static_cast<float>(r.width), static_cast<float>(r.height)};
    // Text larger than its box overhangs by the same fractions: 140 pixels centred in 100 start 20
    // to the left of it.
    const Rect dest{box.x + (box.width - size.x) * align.x, box.y + (box.height - size.y) * align.y,
                    size.x, size.y};
    const Color c = text->color;
    // The cached texture is white and may serve several texts of different colours, so both mods
    // are set before every copy.
    SDL_SetTextureColorMod(r.texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(r.texture, Channel(c.a));
    const SDL_FRect d{dest.x, screen.y - dest.y - dest.height, dest.width, dest.height};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &d);
}

void SdlDrawer::Draw(const Placed& p, Vec2 screen) {
    const SdlTexture* texture = textures_.TextureOf(*p.sprite->image);
    if (!texture) return;
    const Uint8 alpha = Channel(p.color.a);
    // Blending reads the screen back: an opaque picture drawn whole skips it.
    SDL_SetTextureBlendMode(texture->texture, texture->opaque && alpha == 255
                                                  ? SDL_BLENDMODE_NONE
                                                  : SDL_BLENDMODE_BLEND);
    // These mods stay on the texture, which other sprites may share, so they are set on each draw,
    // even for plain white.
    SDL_SetTextureColorMod(texture->texture, Channel(p.color.r), Channel(p.color.g),
                           Channel(p.color.b));
    SDL_SetTextureAlphaMod(texture->texture, alpha);
    // A turned picture is drawn in one piece, so that no seam can open between its parts.
    if (texture->parts.empty() || std::fmod(p.degrees, 360.0f) != 0) {
        DrawPart(p, *texture, texture->kept, screen);
    } else {
        for (const SDL_Rect& part : texture->parts) DrawPart(p, *texture, part, screen);
    }
}

void SdlDrawer::DrawPart(const Placed& p, const SdlTexture& texture, const SDL_Rect& part,
                         Vec2 screen) {
    const Rect px = p.sprite->PixelRect();
    // The sprite's rectangle counts from the image's bottom, SDL's from the top: y 10 with height
    // 30 in an image 100 high starts at row 60.
    const SDL_Rect whole{static_cast<int>(px.x),
                         static_cast<int>(p.sprite->image->Height() - px.y - px.height),
                         static_cast<int>(px.width), static_cast<int>(px.height)};
    // Only what the part holds: the destination shrinks with it (mirrored with a flip), the
    // turning point stays where it was on the screen.
    SDL_Rect src;
    // An empty rectangle never intersects, so this also keeps the divisions below from a zero
    // width or height.
    if (!SDL_IntersectRect(&whole, &part, &src)) return;
    const Rect& dest = p.dest;
    const float sx = dest.width / static_cast<float>(whole.w);
    const float sy = dest.height / static_cast<float>(whole.h);
    // How much of the sprite's left edge, as seen on screen, this part lacks. For columns 20 to 50
    // of 100 that is 20, or 100 - 20 - 30 = 50 when flipped.
    const float cutLeft = p.flipX ? static_cast<float>(whole.x + whole.w - src.x - src.w)
                                  : static_cast<float>(src.x - whole.x);
    const float cutTop = p.flipY ? static_cast<float>(whole.y + whole.h - src.y - src.h)
                                 : static_cast<float>(src.y - whole.y);
    const SDL_FRect d{dest.x + cutLeft * sx, screen.y - dest.y - dest.height + cutTop * sy,
                      static_cast<float>(src.w) * sx, static_cast<float>(src.h) * sy};
    // SDL takes the turning point from the top left of the shrunken destination, hence 1 - pivot.y
    // and the cuts subtracted.
    const SDL_FPoint centre{p.pivot.x * dest.width - cutLeft * sx,
                            (1 - p.pivot.y) * dest.height - cutTop * sy};
    // Must come after the cuts, which are measured in image coordinates.
    src.x -= texture.kept.x;  // the texture holds the kept rectangle only
    src.y -= texture.kept.y;
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles, Placed counter-clockwise, hence the minus sign.
    SDL_RenderCopyExF(renderer_, texture.texture, &src, &d, -p.degrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
