#pragma once
// Draws a scene with SDL_Renderer: the world through the first enabled camera (clipped to its
// viewport, sprites by layer, order, creation), then the canvases.

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

class Entity;
class Scene;
class SdlText;
class SdlTextures;
struct Sprite;

class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    void DrawScene(Scene& scene);

  private:
    void DrawWorld(Scene& scene, Vec2 screen);
    void DrawUi(Scene& scene, Vec2 screen);
    void DrawUiImage(const Entity& e, Vec2 screen);
    void DrawUiText(const Entity& e, Vec2 screen);
    // A sprite over `dest` (screen pixels, bottom-left origin), turned about `pivot` (a
    // fraction of dest) by `degrees` counter-clockwise.
    void DrawSprite(const Sprite& sprite, Color color, Rect dest, Vec2 pivot, float degrees,
                    bool flipX, bool flipY, Vec2 screen);

    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    SdlText& text_;
};

}  // namespace engine
