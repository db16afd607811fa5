#pragma once
// Inside the UI layer: the UI entities of a scene in drawing order. Root canvases go by
// sortingOrder, then creation; within a canvas, depth first, children in order. Inactive
// entities and disabled canvases hide their whole subtree.

#include <functional>

namespace engine {

class Canvas;
class Entity;
class Scene;

void ForEachUiEntity(Scene& scene, const std::function<void(Entity&, Canvas& root)>& visit);

}  // namespace engine
