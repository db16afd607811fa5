#pragma once
// Draws a scene with SDL_Renderer: the world through the first enabled camera (over the whole
// of a landscape screen, a portrait one's viewport; sprites by layer, order, creation), then
// the canvases. Only what can be seen is drawn (and so decoded): nothing off what the camera
// draws, nothing fully transparent;
// no colour fill under an opaque background; opaque pictures are copied without blending, and
// plain rectangles (a dimmer) filled without a texture.

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Entity;
class Scene;
class SdlText;
class SdlTextures;
struct SdlTexture;
struct Sprite;

class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    void DrawScene(Scene& scene);

  private:
    // A sprite as it lands on the screen: `dest` in screen pixels (bottom-left origin), turned
    // about `pivot` (a fraction of dest) by `degrees` counter-clockwise.
    struct Placed {
        int sortingLayer;
        int sortingOrder;
        const Sprite* sprite;
        Color color;
        Rect dest;
        Vec2 pivot;
        float degrees;
        bool flipX;
        bool flipY;
    };

    void DrawWorld(Scene& scene, const Camera& camera, Vec2 screen);
    void DrawUi(Scene& scene, Vec2 screen);
    void DrawUiImage(const Entity& e, Vec2 screen);
    void DrawUiText(const Entity& e, Vec2 screen);
    void Draw(const Placed& p, Vec2 screen);
    // The piece of the sprite that `part` (of its image, SDL's top-left pixels) holds.
    void DrawPart(const Placed& p, const SdlTexture& texture, const SDL_Rect& part, Vec2 screen);
    // Paints `area` (SDL's top-left pixels) in a colour, as the letterbox bars and the view's
    // background are.
    void Fill(const SDL_Rect& area, Color color);
    bool CoversOpaquely(const Placed& p, Rect area);

    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    SdlText& text_;
    std::vector<Placed> placed_;  // this frame's world sprites in view, reused
};

}  // namespace engine
