#pragma once
// The browser page around the game (web build only). The page's script (browser/page.js) tells
// it when the tab is hidden and when the phone is held upright; while either holds, the frames
// stop and the sound is suspended, and both go on where they were once neither does.

#include <cstdint>

namespace engine {
class Engine;
}

namespace engine::web {

enum PauseReason : uint32_t {
    kPageHidden = 1,    // another tab, the phone locked, the browser in the background
    kPhoneUpright = 2,  // portrait: the page asks the player to turn the phone
};

// Runs `engine`'s frames on the page's animation frames until the page goes; never returns.
[[noreturn]] void RunOnPage(Engine& engine);

// The reasons that hold the game now.
uint32_t PauseReasons();

// A short buzz of the phone through the browser; false where it has no vibration.
bool VibrateDevice(int milliseconds);

}  // namespace engine::web

// Called by the page's script: `reason` (a PauseReason) starts or stops holding the game.
extern "C" void snaptongue_page_pause(uint32_t reason, int held);
// Called by the page's script (browser/safe_area.js) whenever the window changes: what the
// device hides of each edge of the canvas, in the canvas's pixels (engine/core/safe_area.h).
extern "C" void snaptongue_set_safe_area(float left, float top, float right, float bottom);
