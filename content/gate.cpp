/*
 * Creates a scene's popups and life controller and links them with the save and level services the
 * caller already has. The returned Gate holds plain pointers and owns nothing.
 */
#include "content/gate.h"

#include "content/popups.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_load_image.h"

namespace snaptongue::content {

Gate BuildGate(engine::Scene& scene, AccessSaveData& save, LevelManager& levels) {
    Gate gate;
    gate.popup = &BuildNotificationPopup(scene);
    levels.popup_LoadImage = &BuildLoadingPopup(scene);
    // The save service gets the same popup as the controller below, so the scene needs only one.
    save.notificationPopup = gate.popup;
    save.levelManager = &levels;
    gate.controller =
        &scene.CreateEntity("LevelLifeController").AddComponent<LevelLifeController>();
    gate.controller->accessSaveData = &save;
    gate.controller->levelManager = &levels;
    gate.controller->notificationPopup = gate.popup;
    return gate;
}

}  // namespace snaptongue::content
