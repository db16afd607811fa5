/*
 * Builds scene entities in layers, each helper adding components to what a simpler one made. World
 * pictures take a sized sprite on an entity without a parent, while UI pieces hang under the
 * parent they are given, usually starting from a canvas made here. Pictures, labels and buttons go
 * through the anchored element helper, and so does the stretched span, which then replaces the
 * anchors. Nothing is kept between calls: the returned references let callers adjust the result
 * afterwards.
 */
#include "content/authoring.h"

#include "engine/core/engine.h"
#include "engine/render/image_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/canvas_scaler.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "game/ui/ipad_canvas_stretch.h"

namespace snaptongue::authoring {

engine::Sprite ImageSprite(engine::Scene& scene, const std::string& image, engine::Vec2 pivot) {
    return engine::Sprite::FromImage(scene.engine().images().Load(image), 100, pivot);
}

engine::Sprite SizedSprite(engine::Scene& scene, const std::string& image, engine::Vec2 worldSize,
                           engine::Vec2 pivot) {
    // The sprite is held by value, so the new size applies to this one alone and not to other
    // sprites made from the same image.
    engine::Sprite sprite = ImageSprite(scene, image, pivot);
    sprite.worldSize = worldSize;
    return sprite;
}

engine::Entity& WorldPicture(engine::Scene& scene, const std::string& name,
                             const std::string& image, engine::Vec2 at, engine::Vec2 worldSize,
                             int sortingLayer, engine::Vec2 pivot) {
    engine::Entity& e = scene.CreateEntity(name);
    e.transform().SetPosition(at);
    auto& renderer =
        e.AddComponent<engine::SpriteRenderer>(SizedSprite(scene, image, worldSize, pivot));
    renderer.sortingLayer = sortingLayer;
    return e;
}

engine::Entity& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::Entity& e = scene.CreateEntity(name);
    e.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    // Sharing one reference resolution keeps offsets and sizes in the same units on each canvas
    // built here.
    e.AddComponent<engine::CanvasScaler>().referenceResolution = kReferenceResolution;
    e.AddComponent<iPadCanvasStretch>();  // very wide screens fit the height instead
    return e;
}

engine::Entity& UiElement(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                          const Place& place) {
    engine::Entity& e = scene.CreateEntity(name, &parent);
    auto& rect = e.AddComponent<engine::RectTransform>();
    // With both anchors on one point there is no span to stretch over, so `size` is the element's
    // whole size.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.size = place.size;
    rect.pivot = place.pivot;
    return e;
}

engine::Entity& UiSpan(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                       const Span& span) {
    // The empty anchor is only a filler, replaced by the two span anchors below. With anchors 0
    // and 1 in a parent 1920 wide, a size of -40 gives a width of 1880.
    engine::Entity& e = UiElement(scene, name, parent, {{}, span.position, span.size, span.pivot});
    auto& rect = *e.GetComponent<engine::RectTransform>();
    rect.anchorMin = span.anchorMin;
    rect.anchorMax = span.anchorMax;
    rect.overSafeEdges = span.overSafeEdges;
    return e;
}

engine::UIImage& UiPicture(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                           const Place& place, const std::string& image) {
    auto& picture = UiElement(scene, name, parent, place)
                        .AddComponent<engine::UIImage>(ImageSprite(scene, image));
    // Decoration must not take presses meant for what lies under it; a caller whose panel should
    // block them turns this back on.
    picture.raycastTarget = false;
    return picture;
}

engine::UIImage& UiFill(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        engine::Color color) {
    Span whole;
    whole.overSafeEdges = true;
    auto& rectangle = UiSpan(scene, name, parent, whole).AddComponent<engine::UIImage>();
    rectangle.color = color;
    return rectangle;
}

engine::UIText& UiLabel(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        const Place& place, const std::string& text, TextStyle style) {
    auto& label = UiElement(scene, name, parent, place).AddComponent<engine::UIText>(text);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.alignment = style.alignment;
    return label;
}

engine::UIButton& UiButton(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                           const Place& place, const std::string& label,
                           std::function<void()> onClick, const std::string& image,
                           float labelShift) {
    engine::Entity& e = UiElement(scene, name, parent, place);
    // The image is added directly because UiPicture would switch off its raycast target.
    e.AddComponent<engine::UIImage>(ImageSprite(scene, image));
    auto& button = e.AddComponent<engine::UIButton>();
    button.onClick = std::move(onClick);
    // The label is a child as large as the button, its font 42% of the height: a button 70 high
    // gets 29.4. Callers can find it through the button's children to restyle it.
    UiLabel(scene, name + " Label", e, {{0.5f, 0.5f}, {labelShift, 4}, place.size}, label,
            {place.size.y * 0.42f, engine::Color::White()});
    return button;
}

}  // namespace snaptongue::authoring
