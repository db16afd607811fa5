#pragma once
// Scene time: advances by the frame time `dt` once per frame. Routines and game rules wait on
// it, never on the wall clock, so a headless run with a fixed dt is the same every time.

#include <cstdint>

namespace engine {

struct Time {
    double now = 0;         // seconds of game time since the engine started
    float deltaTime = 0;    // this frame's dt, clamped in windowed play
    double sceneStart = 0;  // `now` when the active scene was built
    // The frame times summed since the active scene was built: the same bits wherever in a
    // session the scene comes, so a game recorded mid-session replays from a fresh start.
    double sceneTime = 0;
    int64_t frameCount = 0;  // frames begun so far; the first frame is 1
    // This frame's dt before the pause and the time scale: wall-clock pace, for what must keep
    // it (a sponsored clip) whatever the game is doing.
    float realDeltaTime = 0;

    double SinceSceneStart() const { return sceneTime; }
};

}  // namespace engine
