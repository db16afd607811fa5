// What a player sees of the game, for the browser test: the scene, the buttons a finger can
// press, the bugs and the frog's tongue on the screen, the stars on a level select, the state
// of a level. The test plans its touches from this alone; nothing here changes the game.
#include "browser/test_hook.h"

#include <emscripten.h>

#include <ios>
#include <sstream>
#include <string>

#include "app/autoplay/field_view.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_image.h"
#include "game/play/play_summary.h"
#include "game/scenes/level_select.h"

namespace {

// Answers the page's request for a snapshot of the running game. WatchForTests stores which engine
// to look at, and each later call of snaptongue_test_view reads that engine's current scene and
// writes the state out as one JSON object. The pointer owns nothing, so the engine has to outlive
// those calls.
engine::Engine* game = nullptr;

// Quotes and backslashes get a backslash in front, while control characters are dropped, not
// escaped: a tab between a and b leaves "ab". The cast keeps UTF-8 bytes from 0x80 up, which would
// compare as negative where char is signed.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

std::ostream& operator<<(std::ostream& out, engine::Vec2 p) {
    return out << '[' << p.x << ',' << p.y << ']';
}

// Counts the stars whose current sprite is the button's completed picture, so the result is what
// is drawn, from 0 to 3, not what the save says. With no completed picture set, it is 0.
int StarsShown(const snaptongue::LevelStarController& button) {
    const engine::ImageRef& star = button.completedStarImage.image;
    int shown = 0;
    for (const auto& image : {button.star1, button.star2, button.star3})
        if (image && star && image->sprite.image == star) ++shown;
    return shown;
}

}  // namespace

namespace snaptongue::web {
void WatchForTests(engine::Engine& engine) {
    game = &engine;
}
}  // namespace snaptongue::web

// JSON; positions are screen pixels from the canvas's bottom-left corner, speeds pixels a second.
extern "C" EMSCRIPTEN_KEEPALIVE const char* snaptongue_test_view() {
    // Static because the caller gets a pointer into it: the text holds until the next call
    // overwrites it, so it has to be copied before then.
    static std::string json;
    if (!game) return "{}";
    // One watcher serves all calls, so what it keeps from one look is there at the next.
    static snaptongue::app::FieldWatcher watcher;
    engine::Scene& scene = game->scene();
    const snaptongue::app::FieldView view = watcher.Look(scene);
    const snaptongue::PlaySummary play = snaptongue::SummarizePlay(scene);
    std::ostringstream out;
    // Makes the flags below print as true and false; without it they would come out as the numbers
    // 1 and 0.
    out << std::boolalpha;
    out << "{\"scene\":" << Quoted(scene.name()) << ",\"frame\":" << game->time().frameCount
        << ",\"screen\":" << view.screenSize << ",\"safe\":[" << game->SafeArea().x << ','
        << game->SafeArea().y << ',' << game->SafeArea().width << ',' << game->SafeArea().height
        << "],\"state\":" << Quoted(play.state)
        << ",\"level\":" << play.level << ",\"throws\":" << play.throws
        << ",\"allowance\":" << play.allowance << ",\"stars\":" << play.stars
        << ",\"playable\":" << view.playable << ",\"decided\":" << view.decided << ",\"buttons\":{";
    // Empty before the first item and a comma after it, so no list ends in a trailing comma; it is
    // reset for each list.
    const char* comma = "";
    for (const auto& [label, at] : view.buttons) {
        out << comma << Quoted(label) << ':' << at;
        comma = ",";
    }
    out << "},\"bugs\":[";
    comma = "";
    // Points go through ToScreen, but lengths and speeds are only scaled: a radius of 0.5 units at
    // 100 pixels per unit is reported as 50.
    const auto& p = view.projection;
    for (const auto& bug : view.bugs) {
        out << comma << "{\"kind\":" << Quoted(bug.kind) << ",\"at\":" << p.ToScreen(bug.position)
            << ",\"speed\":" << bug.velocity * p.pixelsPerUnit
            << ",\"radius\":" << bug.radius * p.pixelsPerUnit << ",\"edible\":" << bug.edible
            << ",\"counted\":" << bug.counted << '}';
        comma = ",";
    }
    const auto& t = view.tongue;
    // A speed factor above 1 shortens outSeconds: 0.1 s at factor 2 is reported as 0.05.
    out << "],\"tongue\":{\"base\":" << p.ToScreen(t.base)
        << ",\"length\":" << t.length * p.pixelsPerUnit << ",\"atRest\":" << t.atRest
        << ",\"throwMethod\":" << t.throwMethod
        << ",\"outSeconds\":" << t.timing.shootDurationStart / t.speedFactor
        << "},\"aim\":{\"height\":" << view.aim.height << ",\"left\":" << view.aim.left
        << ",\"right\":" << view.aim.right << "},\"levels\":[";
    comma = "";
    for (const auto* button : scene.FindObjectsOfType<snaptongue::LevelStarController>()) {
        out << comma << "{\"level\":" << button->levelRequest << ",\"locked\":" << button->Locked()
            << ",\"stars\":" << StarsShown(*button) << '}';
        comma = ",";
    }
    out << "]}";
    json = out.str();
    return json.c_str();
}
