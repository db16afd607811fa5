#pragma once
// What a player sees of a play scene after a frame: where the bugs are and how they fly, the
// frog's tongue (at rest or not, its reach, how fast it is under the power-ups), the aiming
// area on the screen, and the button that an open popup waits for. The autoplayer decides
// from this alone; it never changes the scene.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/frog/tongue_aim.h"

namespace engine {
class Scene;
}

namespace snaptongue::app {

struct SeenBug {
    uint64_t id = 0;        // the same bug from frame to frame
    std::string kind;       // its template's name, such as "bug_Hangry"
    engine::Vec2 position;  // world units
    engine::Vec2 velocity;  // world units a second
    float radius = 0;
    bool edible = false;   // a touch of the tongue counts as a hit
    bool counted = false;  // the level needs it eaten
    float steadyFor = 0;   // seconds since its velocity last changed
    // How fast it may fly after its next turn: the largest velocity component seen on bugs of
    // its kind, and at least the standard flight's.
    float speedRange = 0;
};

// World units to screen pixels and back, as the camera projects them.
struct ScreenProjection {
    engine::Vec2 origin;  // pixels of the world origin
    float pixelsPerUnit = 1;
    engine::Vec2 ToScreen(engine::Vec2 world) const { return origin + world * pixelsPerUnit; }
    engine::Vec2 ToWorld(engine::Vec2 screen) const { return (screen - origin) / pixelsPerUnit; }
};

struct SeenTongue {
    engine::Vec2 base;  // world
    float length = 0;   // world units at length factor 1
    float width = 0;    // world units at thickness factor 1
    bool atRest = true;
    bool throwMethod = true;  // the aimer shows: press in the box; else tap the target
    // Seconds at speed factor 1: a stretch of factor 1, the hold at full length, the recoil.
    float shootDuration = 0;
    float waitTime = 0;
    float recoilDuration = 0;
    float speedFactor = 1;  // Hangry divides the tongue's times
    float thicknessFactor = 1;
};

// The standard flight's fastest velocity component at speed 1, world units a second.
inline constexpr float kStandardSpeedRange = 5;

struct FieldView {
    bool playable = false;  // a play scene with its frog, tongue and camera
    bool decided = false;   // the level is won or lost
    bool againstTheClock = false;  // the timer mode: time runs out, throws do not
    std::vector<SeenBug> bugs;
    SeenTongue tongue;
    float bugSpeedFactor = 1;  // Freeze slows every bug
    AimLimits aim;             // screen pixels
    engine::Vec2 screenSize;
    ScreenProjection projection;
    float frameTime = 0;
    // Screen centres of the buttons in view that nothing covers, by their labels ("OK").
    std::map<std::string, engine::Vec2> buttons;
};

// Looks at the scene frame after frame, remembering the bugs' flight to tell how long each
// has kept its velocity and how fast each kind flies.
class FieldWatcher {
  public:
    FieldView Look(engine::Scene& scene);

  private:
    struct Flight {
        engine::Vec2 velocity;
        float steadyFor = 0;
    };
    std::map<uint64_t, Flight> flights_;
    std::map<std::string, float> speedRanges_;  // at bug speed factor 1
};

}  // namespace snaptongue::app
