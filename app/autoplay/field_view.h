#pragma once
// What a player sees of a play scene after a frame: where the bugs are and how they fly, the
// frog's tongue (at rest or not, its reach, how fast it is under the power-ups), the aiming
// area on the screen, and the button that an open popup waits for. The autoplayer decides
// from this alone; it never changes the scene.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/frog/tongue_aim.h"
#include "game/frog/tongue_rule.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class GameManager;
class GameManager_Campaign;
class GameManager_Hangry;
class GameManager_Tutorial;
class NotificationPopup;
class PowerUpController;
class Tongue;
}  // namespace snaptongue

namespace snaptongue::app {

struct SeenBug {
    uint64_t id = 0;        // the same bug from frame to frame
    std::string kind;       // its template's name, such as "bug_Hangry"
    engine::Vec2 position;  // world units
    engine::Vec2 velocity;  // world units a second
    float radius = 0;
    bool edible = false;   // a touch of the tongue counts as a hit
    bool counted = false;  // the level needs it eaten
    int hitsLeft = 1;      // hits it takes yet, as its looks tell (a hurt bug shows it)
    float steadyFor = 0;   // seconds since its velocity last changed
    // The longest a bug of its kind has been seen to keep a course, and at least the standard
    // flight's longest.
    float longestCourse = 0;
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
    TongueTiming timing;
    TongueMotion motion;    // where the tongue's rule stands
    float speedFactor = 1;  // Hangry divides the tongue's times
    float thicknessFactor = 1;

    // Half its world width as it is now.
    float HalfWidth() const { return width * thicknessFactor / 2; }
};

// The power-up modes running, by the seconds each has left (0 when off), as their pulsing
// images show them.
struct SeenModes {
    float hangry = 0;
    float swollen = 0;
    float freeze = 0;
    bool Any() const { return hangry > 0 || swollen > 0 || freeze > 0; }
};

// The bank as its drawer shows it: the power-ups in stock (Hangry, Swollen, Freeze) and the
// stars to spend.
struct SeenBank {
    std::array<int, 3> stock{};
    int stars = 0;
};

// The modes a bug's kind starts: its kill (Hangry, Freeze, the gold bug's three) or a bee's hit.
struct BugModes {
    bool hangry = false;
    bool swollen = false;
    bool freeze = false;
    bool Any() const { return hangry || swollen || freeze; }
};
BugModes ModesOf(const SeenBug& bug);
// Its kill starts a power-up mode (Hangry, Freeze, or all three for the gold bug).
bool StartsAPowerUp(const SeenBug& bug);

// The standard flight's longest course, seconds.
inline constexpr float kStandardLongestCourse = 0.5f;

struct FieldView {
    bool playable = false;         // a play scene with its frog, tongue and camera
    bool decided = false;          // the level is won or lost
    bool againstTheClock = false;  // the timer mode: time runs out, throws do not
    std::vector<SeenBug> bugs;
    SeenTongue tongue;
    float bugSpeedFactor = 1;  // Freeze slows every bug
    SeenModes modes;
    // The campaign's throws left, as its corner shows them once play has started.
    std::optional<int> throwsLeft;
    // By kind, the velocities its bugs were seen to take when they turned (the latest ones, at
    // bug speed factor 1): how they may fly after their next turn.
    std::map<std::string, std::vector<engine::Vec2>> turns;
    std::span<const engine::Vec2> TurnsOf(const std::string& kind) const;
    AimLimits aim;  // screen pixels
    engine::Vec2 screenSize;
    ScreenProjection projection;
    float frameTime = 0;
    // Screen centres of the buttons in view that nothing covers, by their labels ("OK"), when
    // this look took in the buttons (buttonsSeen); else none.
    bool buttonsSeen = false;
    std::map<std::string, engine::Vec2> buttons;
    // The labels of buttons in view that cannot be pressed yet (a video still on its way).
    std::set<std::string> waitingButtons;
    // The message popup's title while it shows, else empty.
    std::string message;
    // The lives as the lives panel would show them, and their maximum (0 and 0 without a save).
    int lives = 0;
    int maxLives = 0;
    SeenBank bank;
};

// The hits the level still needs (of the counted bugs in view) and the throws left for them.
struct Needs {
    int hits = 0;
    int throws = 0;
};
Needs NeedsOf(const FieldView& view);

// Looks at the scene frame after frame, remembering the bugs' flight to tell how long each
// has kept its velocity and how fast each kind flies.
class FieldWatcher {
  public:
    // `withButtons`: the buttons in view are looked at too (a walk of the scene's UI).
    FieldView Look(engine::Scene& scene, bool withButtons = true);

  private:
    struct Flight {
        engine::Vec2 velocity;
        float steadyFor = 0;
    };
    // What the scene is made of, found again when the scene changes (its tongue goes).
    struct Parts {
        engine::Ref<Tongue> tongue;
        engine::Ref<engine::Camera> camera;
        engine::Ref<PowerUpController> powerUps;
        engine::Ref<GameManager> game;
        engine::Ref<GameManager_Campaign> campaign;
        engine::Ref<GameManager_Hangry> timerMode;
        engine::Ref<GameManager_Tutorial> tutorial;
        engine::Ref<AccessSaveData> save;
        engine::Ref<NotificationPopup> popup;
    };
    void FindParts(engine::Scene& scene);
    void KeepTurn(const std::string& kind, engine::Vec2 velocity);

    Parts parts_;
    std::map<uint64_t, Flight> flights_;
    std::map<std::string, float> longestCourses_;  // by kind, as seen so far
    std::map<std::string, std::vector<engine::Vec2>> turns_;
    std::map<std::string, size_t> nextTurn_;  // where the next turn of a kind is kept
};

}  // namespace snaptongue::app
