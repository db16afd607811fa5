#pragma once
// Small helpers shared by the scene authoring files: sprites from the image folder, canvases
// scaled from the reference resolution, and UI elements placed by anchor, position and size.

#include <functional>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/uikit/ui_text.h"

namespace engine {
class UIButton;
class UIImage;
}  // namespace engine

namespace snaptongue::authoring {

inline constexpr engine::Vec2 kReferenceResolution{1920, 1080};

// Where a UI element goes in its parent: anchor (fractions of the parent), offset from it in
// canvas units, size, and the element's own pivot.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
};

// Where a UI element stretched over its parent goes: between two anchors (fractions of the
// parent; the defaults cover all of it), with `size` added to the span between them, moved by
// `position`.
struct Span {
    engine::Vec2 anchorMin{0, 0};
    engine::Vec2 anchorMax{1, 1};
    engine::Vec2 position;
    engine::Vec2 size;
    engine::Vec2 pivot{0.5f, 0.5f};
    // Over the whole screen, under a notch too, not only the canvas's safe area (a backdrop).
    bool overSafeEdges = false;
};

// Cell `index` of a grid of `columns` by `rows` laid out row by row from the top left, as an
// offset from the grid's centre.
constexpr engine::Vec2 GridCell(int index, int columns, int rows, engine::Vec2 spacing) {
    return {(index % columns - (columns - 1) / 2.0f) * spacing.x,
            ((rows - 1) / 2.0f - index / columns) * spacing.y};
}

engine::Sprite ImageSprite(engine::Scene& scene, const std::string& image,
                           engine::Vec2 pivot = {0.5f, 0.5f});
// The same picture drawn at a size in world units.
engine::Sprite SizedSprite(engine::Scene& scene, const std::string& image, engine::Vec2 worldSize,
                           engine::Vec2 pivot = {0.5f, 0.5f});

// A world entity that draws a picture at a size, on a sorting layer.
engine::Entity& WorldPicture(engine::Scene& scene, const std::string& name,
                             const std::string& image, engine::Vec2 at, engine::Vec2 worldSize,
                             int sortingLayer, engine::Vec2 pivot = {0.5f, 0.5f});

engine::Entity& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
engine::Entity& UiElement(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                          const Place& place);
engine::Entity& UiSpan(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                       const Span& span);
engine::UIImage& UiPicture(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                           const Place& place, const std::string& image);
// A plain colour rectangle over the whole parent (a dimmer behind a popup; on a canvas, over
// the screen's hidden edges too); it takes the clicks meant for what lies under it.
engine::UIImage& UiFill(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        engine::Color color);

struct TextStyle {
    float fontSize = 48;
    engine::Color color = engine::Color::Black();
    engine::TextAlign alignment = engine::TextAlign::MiddleCenter;
};
engine::UIText& UiLabel(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        const Place& place, const std::string& text, TextStyle style = {});
// A button's action: `action` of `target`, skipped once the target is gone.
template <class T>
std::function<void()> Call(engine::Ref<T> target, void (T::*action)()) {
    return [target, action] {
        if (T* t = target.get()) (t->*action)();
    };
}

// A picture button with a label on it, moved right by `labelShift` (past an icon).
engine::UIButton& UiButton(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                           const Place& place, const std::string& label,
                           std::function<void()> onClick, const std::string& image = "button",
                           float labelShift = 0);

}  // namespace snaptongue::authoring
