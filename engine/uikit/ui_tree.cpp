/*
 * Walks the UI tree in drawing order. Canvases with no canvas above them become roots and are
 * sorted; each root's entities are then visited parent first, and the visitor gets the root canvas
 * along with each entity, even below a nested canvas.
 */
#include "engine/uikit/ui_tree.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"

namespace engine {

namespace {
bool HasCanvasAbove(const Entity& e) {
    for (const Entity* p = e.transform().Parent(); p; p = p->transform().Parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}

void Visit(Entity& e, Canvas& root, const std::function<void(Entity&, Canvas&)>& visit) {
    // Returning before the loop skips the children too, which hides the whole subtree.
    if (!e.ActiveSelf()) return;
    if (const auto* c = e.GetComponent<Canvas>(); c && !c->enabled) return;
    visit(e, root);
    for (Entity* child : e.transform().Children()) Visit(*child, root, visit);
}
}  // namespace

void ForEachUiEntity(Scene& scene, const std::function<void(Entity&, Canvas& root)>& visit) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (!HasCanvasAbove(c->entity())) roots.push_back(c);
    // The stable sort keeps roots of equal sortingOrder in the order the scene listed them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* root : roots) Visit(root->entity(), *root, visit);
}

}  // namespace engine
