#pragma once
// What every menu screen holds: the save service, the scene service with its loading image,
// the music, the scenery of one biome, the screen's canvas, the message popup, the gate in
// front of play and the back key's dialog; and the pieces several menus show (the lives panel,
// a button back to the title).

#include <string>

#include "content/popups.h"
#include "content/rewards.h"
#include "game/ui/background_controller.h"

namespace engine {
class Entity;
class Scene;
class UIButton;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class LevelLifeController;
class LevelManager;
class NotificationPopup;
class QuitPlayController;
}  // namespace snaptongue

namespace snaptongue::authoring {
struct Place;
}

namespace snaptongue::content {

struct MenuScreen {
    AccessSaveData* save = nullptr;
    LevelManager* levels = nullptr;
    LevelLifeController* gate = nullptr;
    NotificationPopup* popup = nullptr;
    QuitPlayController* quit = nullptr;
    engine::Entity* canvas = nullptr;  // the screen's own canvas, under the overlays
    RewardOffers rewards;
};

MenuScreen BuildMenuScreen(engine::Scene& scene, int biome,
                           BackgroundController::EDayNightMode mode);

// The lives, the time to the next one, and the button that offers a life for a video (its
// reward presentation pauses the panel).
void BuildLivesPanel(engine::Scene& scene, const MenuScreen& menu, const authoring::Place& place);

// A button that loads a scene straight away: no gate, so it works with no lives left.
engine::UIButton& BuildGoToButton(engine::Scene& scene, const MenuScreen& menu,
                                  const authoring::Place& place, const std::string& label,
                                  const std::string& sceneName);

}  // namespace snaptongue::content
