#pragma once
// The message popup, the loading image and the gate in front of play, wired to a scene's save
// service and scene service: what every scene that leads into play holds.

namespace engine {
class Scene;
}

namespace snaptongue {
class AccessSaveData;
class LevelLifeController;
class LevelManager;
class NotificationPopup;
}  // namespace snaptongue

namespace snaptongue::content {

struct Gate {
    NotificationPopup* popup = nullptr;
    LevelLifeController* controller = nullptr;
};

Gate BuildGate(engine::Scene& scene, AccessSaveData& save, LevelManager& levels);

}  // namespace snaptongue::content
