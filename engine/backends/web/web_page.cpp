#include "engine/backends/web/web_page.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::web {
namespace {

Engine* running = nullptr;
uint32_t reasons = 0;
SafeInsets insets;  // kept until the engine runs, if the page is quicker

// A held game skips its frames; the first one after is clamped like any long frame, so the game
// goes on where it stopped.
void Frame() {
    if (reasons != 0) return;
    const double start = emscripten_get_now();
    running->RunFrame();
    // The benchmark's figure: the work of each frame, kept while the page asks for it.
    EM_ASM(
        {
            if (Module.frameTimes) Module.frameTimes.push($0);
        },
        emscripten_get_now() - start);
    static bool first = true;
    if (first) {
        first = false;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    // The page keeps the screen on while the game plays, not in a pause.
    static int playing = -1;
    if (const int now = running->IsPaused() ? 0 : 1; now != playing) {
        playing = now;
        EM_ASM(
            {
                if (Module.onPlaying) Module.onPlaying($0);
            },
            now);
    }
    // A page cannot close itself: the game stops and the page says how to come back.
    if (running->QuitRequested()) {
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.syncDataFolder) Module.syncDataFolder();
            if (Module.onQuit) Module.onQuit();
        });
    }
}

// SDL's audio plays through the page's AudioContext, which keeps pulling sound from the mixer
// even when no frame runs: it is suspended with the frames.
void SetSoundSuspended(bool suspended) {
    EM_ASM(
        {
            var context = Module.SDL2 && Module.SDL2.audioContext;
            if (!context) return;
            if ($0)
                context.suspend();
            else if (Module.soundUnlocked)
                context.resume();
        },
        suspended);
}

}  // namespace

void RunOnPage(Engine& engine) {
    running = &engine;
    running->SetSafeInsets(insets);
    // Frame rate 0: the browser's animation frames pace the game (and stop in a hidden tab).
    emscripten_set_main_loop(Frame, 0, 1);
    __builtin_unreachable();
}

uint32_t PauseReasons() {
    return reasons;
}

bool VibrateDevice(int milliseconds) {
    return EM_ASM_INT(
               {
                   return navigator.vibrate ? (navigator.vibrate($0) ? 1 : 0) : 0;
               },
               milliseconds) != 0;
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void snaptongue_page_pause(uint32_t reason, int held) {
    using namespace engine::web;
    const uint32_t before = reasons;
    reasons = held ? (reasons | reason) : (reasons & ~reason);
    if ((before == 0) == (reasons == 0)) return;
    SetSoundSuspended(reasons != 0);
    if (!running) return;
    if (reasons)
        running->log().Info(reasons & kPageHidden ? "Paused: the page is hidden"
                                                  : "Paused: the phone is upright");
    else
        running->log().Info("Resumed");
}

extern "C" EMSCRIPTEN_KEEPALIVE void snaptongue_set_safe_area(float left, float top, float right,
                                                              float bottom) {
    using namespace engine::web;
    const engine::SafeInsets now{left, top, right, bottom};
    if (now == insets) return;
    insets = now;
    if (!running) return;
    running->SetSafeInsets(insets);
    std::string said = "Safe area insets:";
    for (const float edge : {left, top, right, bottom}) said += " " + std::to_string(std::lround(edge));
    running->log().Info(said);
}
