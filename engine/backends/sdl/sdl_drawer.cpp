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

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Rect ToSdl(Rect r, Vec2 screen) {
    return {static_cast<int>(std::floor(r.x)),
            static_cast<int>(std::floor(screen.y - r.y - r.height)),
            static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

// Text alignment as fractions of the free space: 0 left/bottom, 0.5 centre, 1 right/top.
Vec2 AlignFractions(TextAlign a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}
}  // namespace

void SdlDrawer::DrawScene(Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawWorld(scene, screen);
    DrawUi(scene, screen);
    text_.EndFrame();
}

void SdlDrawer::DrawWorld(Scene& scene, Vec2 screen) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return;
    const Rect port = camera->ViewportPixels(screen);
    const SDL_Rect clip = ToSdl(port, screen);
    SDL_RenderSetClipRect(renderer_, &clip);
    const Color bg = camera->backgroundColor;
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, &clip);

    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* s : scene.FindObjectsOfType<SpriteRenderer>())
        if (s->enabled && !s->sprite.Empty()) sprites.push_back(s);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return std::tie(a->sortingLayer, a->sortingOrder) <
                                std::tie(b->sortingLayer, b->sortingOrder);
                     });
    const float pixelsPerUnit = port.height / camera->ViewWorld().height;
    for (const SpriteRenderer* s : sprites) {
        const Transform& t = s->transform();
        const Vec2 scale = t.LossyScale();
        const Vec2 size =
            Scale(s->sprite.WorldSize(), {std::abs(scale.x), std::abs(scale.y)}) * pixelsPerUnit;
        Vec2 pivot = s->sprite.pivot;
        // A negative scale mirrors about the pivot.
        if (scale.x < 0) pivot.x = 1 - pivot.x;
        if (scale.y < 0) pivot.y = 1 - pivot.y;
        const Vec2 at = camera->WorldToScreenPoint(t.Position(), screen).xy();
        const Rect dest{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
        DrawSprite(s->sprite, s->color, dest, pivot, t.Rotation(), s->flipX != (scale.x < 0),
                   s->flipY != (scale.y < 0), screen);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawer::DrawUi(Scene& scene, Vec2 screen) {
    ForEachUiEntity(scene, [&](Entity& e, Canvas&) {
        DrawUiImage(e, screen);
        DrawUiText(e, screen);
    });
}

void SdlDrawer::DrawUiImage(const Entity& e, Vec2 screen) {
    const UIImage* image = e.GetComponent<UIImage>();
    if (!image || !image->enabled) return;
    const UiFrame frame = FrameOf(e);
    Rect dest = frame.ScreenRect();
    const Vec2 pivot{-frame.localRect.x / std::max(frame.localRect.width, 1e-6f),
                     -frame.localRect.y / std::max(frame.localRect.height, 1e-6f)};
    Color color = image->color;
    if (const auto* button = e.GetComponent<UIButton>(); button && !button->interactable)
        color = Tint(color, kDisabledTint);
    Sprite sprite = image->sprite.Empty() ? Sprite::Solid({1, 1}) : image->sprite;
    if (image->preserveAspect && !image->sprite.Empty()) {
        const Vec2 px = sprite.PixelRect().Size();
        const float fit = std::min(dest.width / px.x, dest.height / px.y);
        const Vec2 size = px * fit;
        dest = {dest.x + (dest.width - size.x) * pivot.x, dest.y + (dest.height - size.y) * pivot.y,
                size.x, size.y};
    }
    DrawSprite(sprite, color, dest, pivot, frame.rotation, false, false, screen);
}

void SdlDrawer::DrawUiText(const Entity& e, Vec2 screen) {
    const UIText* text = e.GetComponent<UIText>();
    if (!text || !text->enabled || text->text.empty()) return;
    const UiFrame frame = FrameOf(e);
    const Rect box = frame.ScreenRect();
    const int pixelSize =
        static_cast<int>(std::lround(text->fontSize * std::abs(frame.unitsToPixels.y)));
    const Vec2 align = AlignFractions(text->alignment);
    const int wrap = text->wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    const RenderedText r =
        text_.Render(text->font, pixelSize, text->text, wrap, static_cast<int>(align.x * 2));
    if (!r.texture) return;
    const Vec2 size{static_cast<float>(r.width), static_cast<float>(r.height)};
    const Rect dest{box.x + (box.width - size.x) * align.x, box.y + (box.height - size.y) * align.y,
                    size.x, size.y};
    const Color c = text->color;
    SDL_SetTextureColorMod(r.texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(r.texture, Channel(c.a));
    const SDL_FRect d{dest.x, screen.y - dest.y - dest.height, dest.width, dest.height};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &d);
}

void SdlDrawer::DrawSprite(const Sprite& sprite, Color color, Rect dest, Vec2 pivot, float degrees,
                           bool flipX, bool flipY, Vec2 screen) {
    SDL_Texture* texture = textures_.TextureOf(*sprite.image);
    if (!texture || dest.width <= 0 || dest.height <= 0 || color.a <= 0) return;
    const Rect px = sprite.PixelRect();
    const SDL_Rect src{static_cast<int>(px.x),
                       static_cast<int>(sprite.image->Height() - px.y - px.height),
                       static_cast<int>(px.width), static_cast<int>(px.height)};
    const SDL_FRect d{dest.x, screen.y - dest.y - dest.height, dest.width, dest.height};
    const SDL_FPoint centre{pivot.x * dest.width, (1 - pivot.y) * dest.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &d, -degrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
