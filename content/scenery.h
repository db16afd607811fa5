#pragma once
// The background picture and the drifting cloud layer of a scene, with the camera that shows
// the 18 x 10 field: the play scenes' and the menus' alike.

#include "game/ui/background_controller.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace snaptongue::content {

// The camera over the field, with the colour shown where the window is wider than the field.
engine::Camera& BuildFieldCamera(engine::Scene& scene);
// The pictures are left to the play controller, which knows the level.
BackgroundController& BuildScenery(engine::Scene& scene);
// Scenery that shows one biome at one time of day from the start (menus and cut scenes).
BackgroundController& BuildScenery(engine::Scene& scene, int biome,
                                   BackgroundController::EDayNightMode mode);

}  // namespace snaptongue::content
