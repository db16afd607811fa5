// The keyboard focus frame: four bars around the focused button on a canvas of its own, in
// screen pixels, above every dialog.

#include <string>

#include "content/authoring.h"
#include "content/desktop_ui.h"
#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "game/ui/focus_frame.h"

namespace snaptongue::content {

namespace {
constexpr engine::Color kFocusColour{1.0f, 0.85f, 0.2f, 1};
constexpr float kThickness = 6;  // pixels
}  // namespace

void BuildFocusFrame(engine::Scene& scene) {
    engine::Entity& canvas = scene.CreateEntity("FocusCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasFocus;
    // The ring starts without a size. The bars are anchored to its edges, so placing and sizing
    // this one rect carries all four along.
    engine::Entity& frame =
        authoring::UiElement(scene, "FocusRing", canvas, {{0, 0}, {}, {0, 0}, {0, 0}});
    // One bar per edge, stretched along it.
    struct Edge {
        // Anchors are fractions of the ring's rect. Top runs from (0, 1) to (1, 1): full width,
        // pinned to the upper edge. Its size {0, 6} adds nothing to that width and makes it 6
        // high, and its pivot at y = 1 lets it grow inwards.
        const char* name;
        engine::Vec2 anchorMin, anchorMax, pivot, size;
    };
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, kThickness}},
                          {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, kThickness}},
                          {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {kThickness, 0}},
                          {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {kThickness, 0}}};
    for (const Edge& edge : edges) {
        engine::Entity& bar =
            authoring::UiSpan(scene, std::string("FocusRing") + edge.name, frame,
                              {edge.anchorMin, edge.anchorMax, {}, edge.size, edge.pivot});
        bar.AddComponent<engine::UIImage>().color = kFocusColour;
        // The bars lie above the buttons, so they must let clicks through.
        bar.GetComponent<engine::UIImage>()->raycastTarget = false;
    }
    frame.SetActive(false);
    // On an entity of its own, so hiding the ring does not switch this component off too.
    auto& focus = scene.CreateEntity("FocusFrame").AddComponent<FocusFrame>();
    focus.frame = frame.GetComponent<engine::RectTransform>();
}

}  // namespace snaptongue::content
