#pragma once
// Keeps a UI element's pivot over a point of the world (the aim arrow over the frog's mouth),
// or over a moving world object (a sign's words), whatever the window's shape and the camera's
// bars. The element sits directly under its canvas.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Entity;
}  // namespace engine

namespace snaptongue {

class WorldPointPin : public engine::Component {
  public:
    engine::Vec2 worldPoint;  // with `follow`, the offset from it
    engine::Ref<engine::Entity> follow;
    engine::Ref<engine::Camera> cam;

    void Awake() override { Pin(); }
    void Update() override { Pin(); }

  private:
    void Pin();
};

}  // namespace snaptongue
