#pragma once
// What a desktop player expects around the scenes: the settings screen (from the title menu and
// the pause menu), the pause menu with the HUD's pause button, aiming with the keys or a pad,
// and the frame that shows the keyboard focus in every scene with buttons.

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class KeyAim;
class PauseController;
class SettingsPanel;
}  // namespace snaptongue

namespace snaptongue::authoring {
struct Place;
}

namespace snaptongue::content {

struct Hud;
struct PlayField;

SettingsPanel& BuildSettingsPanel(engine::Scene& scene);
// A button that opens `panel`.
void BuildSettingsButton(engine::Scene& scene, engine::Entity& parent,
                         const authoring::Place& place, SettingsPanel& panel);

// The pause menu with its settings, the pause button on the HUD, and the keys' aim.
PauseController& BuildPauseAndKeys(engine::Scene& scene, const PlayField& field);

void BuildFocusFrame(engine::Scene& scene);

}  // namespace snaptongue::content
