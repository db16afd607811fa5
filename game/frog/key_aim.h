#pragma once
// Aiming with the keyboard or a game controller. The arrow keys or the left stick move an aim
// point, kept inside the valid area of the active input method (the aiming box of the throw
// method; on or above the height line for the tap method); Space or the pad's A throws toward
// it with a press and release of the pointer there, so a throw goes through the very rules of a
// mouse or a finger (a press on a button is the button's). The aim point shows as a marker and,
// with the throw method, the angle arrow turns toward it. While a menu or a dialog with buttons
// is up the keys move its focus instead; the mouse moving hides the marker.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class AccessSaveData;
class Tongue;

class KeyAim : public engine::Component {
  public:
    engine::Ref<Tongue> tongue;
    engine::Ref<AccessSaveData> accessSaveData;  // the input method
    engine::Ref<engine::UIImage> marker;         // a HUD element anchored at the bottom-left
    engine::Ref<engine::UIImage> angleArrow;     // may be absent
    float speed = 0.7f;                          // screen heights per second, at full tilt

    void Update() override;

    bool Aiming() const { return active; }
    engine::Vec2 AimPoint() const { return point; }  // screen pixels

  private:
    struct Area {
        engine::Vec2 min;
        engine::Vec2 max;
    };
    Area ValidArea(bool throwMethod) const;
    void Show(bool throwMethod);

    bool active = false;
    engine::Vec2 point;
    engine::Vec2 thrownAt{-1, -1};  // the pointer events this queued are not the mouse
};

}  // namespace snaptongue
