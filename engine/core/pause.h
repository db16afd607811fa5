#pragma once
// Why the game is paused. While any reason holds, a frame still reads input, starts new
// components, runs the frame steps of the components that ask to run while paused (menus,
// dialogs) and applies scene loads; scene time, the other frame steps, routines and physics
// stand still. The wall clock (the life refill) goes on.

#include <cstdint>

namespace engine {

enum class PauseReason : uint8_t {
    Player = 1,  // the pause key, the pause button: the pause menu is up
    Dialog = 2,  // a dialog that stops play behind it (the back key's)
    Window = 4,  // the window lost the focus or is minimised
};

class PauseState {
  public:
    void Set(PauseReason reason, bool on) {
        const auto bit = static_cast<uint8_t>(reason);
        reasons_ = on ? (reasons_ | bit) : (reasons_ & ~bit);
    }
    bool Has(PauseReason reason) const { return reasons_ & static_cast<uint8_t>(reason); }
    bool Any() const { return reasons_ != 0; }
    // A new scene starts unpaused, unless the window is still away.
    void ForgetSceneReasons() { reasons_ &= static_cast<uint8_t>(PauseReason::Window); }

  private:
    uint8_t reasons_ = 0;
};

}  // namespace engine
