#pragma once
// The aiming aid on the HUD (the crosshairs animate while the player aims, a tap-here hint
// pulses after three idle seconds) and the frog canvas a play scene opens on before its HUD.

namespace engine {
class Scene;
class UIImage;
}  // namespace engine

namespace snaptongue {
class AimerAnimation;
class Tongue;
class ZoomController;
}  // namespace snaptongue

namespace snaptongue::content {

// `crosshairs` is the HUD's aim marker; the hint sits over it.
AimerAnimation& BuildAimingAid(engine::Scene& scene, engine::UIImage& crosshairs, Tongue& tongue);
// The HUD is the canvas the crosshairs sit on.
ZoomController& BuildZoomIn(engine::Scene& scene, engine::UIImage& crosshairs);

}  // namespace snaptongue::content
