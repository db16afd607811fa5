/*
 * Builds the common base of the menu scenes and the pieces placed on it. BuildMenuScreen creates
 * the services, scenery, canvas and dialogs in a fixed order and returns pointers to them.
 * BuildLivesPanel and BuildGoToButton then take that MenuScreen and add to its canvas, so they can
 * run only after it is filled in.
 */
#include "content/menu_parts.h"

#include "content/authoring.h"
#include "content/desktop_ui.h"
#include "content/gate.h"
#include "content/popups.h"
#include "content/scenery.h"
#include "content/sound_effects.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/ad_added_updater.h"
#include "game/ui/lives_display.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_load_image.h"
#include "game/ui/rewarded_ad_button.h"

namespace snaptongue::content {

using authoring::Place;

MenuScreen BuildMenuScreen(engine::Scene& scene, int biome,
                           BackgroundController::EDayNightMode mode) {
    MenuScreen menu;
    // The save service first: everything after it reads progress when it starts.
    menu.save = &scene.CreateEntity("AccessSaveData").AddComponent<AccessSaveData>();
    menu.levels = &scene.CreateEntity("LevelManager").AddComponent<LevelManager>();
    BuildMusicPlayer(scene);
    BuildFieldCamera(scene);
    BuildScenery(scene, biome, mode);
    menu.canvas = &authoring::MakeCanvas(scene, "MenuCanvas", kCanvasHud);

    // The gate brings the popup, which the reward offers below dereference, so it has to be built
    // before them.
    const Gate gate = BuildGate(scene, *menu.save, *menu.levels);
    menu.popup = gate.popup;
    menu.gate = gate.controller;
    menu.quit = &BuildQuitDialog(scene, nullptr);
    menu.rewards = BuildRewardOffers(scene, *menu.save, *menu.popup, nullptr);
    BuildFocusFrame(scene);
    return menu;
}

// Icon, count and timer are placed from the card's left edge and end at 330; the button takes up
// the last 97 units on the right, so a card narrower than 427 would make them overlap. The video
// status is placed from the button, whose right edge is 13 units short of the card's (55 less half
// of 84), hence its offset of 13.
void BuildLivesPanel(engine::Scene& scene, const MenuScreen& menu, const Place& place) {
    engine::Entity& card =
        authoring::UiPicture(scene, "LivesPanel", *menu.canvas, place, "panel").entity();
    authoring::UiPicture(scene, "LivesIcon", card, {{0, 0.5f}, {62, 0}, {84, 84}}, "icon_life");
    auto& panel = card.AddComponent<PanelDisplayer_Life>();
    panel.accessSaveData = menu.save;
    panel.lifeCount = &authoring::UiLabel(scene, "LifeCount", card, {{0, 0.5f}, {140, 0}, {70, 90}},
                                          "", {64, kMenuInk});
    panel.resetLifeTimerText = &authoring::UiLabel(
        scene, "LifeTimer", card, {{0, 0.5f}, {255, 0}, {150, 70}}, "", {42, kMenuInk});

    // A life for a watched video; pressable only below the maximum and with a video ready.
    auto& lifeButton = authoring::UiButton(
        scene, "LifeButton", card, {{1, 0.5f}, {-55, 0}, {84, 84}}, "+", nullptr, "button_ad");
    auto& enabler = card.AddComponent<LifeButtonEnabler>();
    enabler.accessSaveData = menu.save;
    enabler.lifeAdButton = &lifeButton;
    // Its status under the panel, ending where the panel ends.
    auto& video =
        OfferReward(scene, menu.rewards, lifeButton, AdAddedUpdater::kLife,
                    {{1, 0}, {13, -24}, {400, 40}, {1, 0.5f}}, engine::TextAlign::MiddleRight);
    video.lifeButtonEnabler = &enabler;
    // The updater can be null, and then no reward presentation is linked to the panel.
    if (AdAddedUpdater* rewards = menu.rewards.updater) rewards->panelDisplayer_Life = &panel;
}

// The handler copies sceneName because the caller's string may be a temporary that is gone by the
// time of a press. The entity is named after the label: "Menu" gives "MenuButton".
engine::UIButton& BuildGoToButton(engine::Scene& scene, const MenuScreen& menu, const Place& place,
                                  const std::string& label, const std::string& sceneName) {
    const engine::Ref<LevelManager> levels(menu.levels);
    return authoring::UiButton(scene, label + "Button", *menu.canvas, place, label,
                               [levels, sceneName] {
                                   if (levels) levels->LoadLevel(sceneName);
                               });
}

}  // namespace snaptongue::content
