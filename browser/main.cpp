// The game in a browser page: the first scene, the data folder that browser/storage.js keeps in
// IndexedDB, the assets of the first download preloaded (the rest fetched by the page, see
// later_assets.h), and the frames on the page's animation frames.
// The address may name another first scene and a level, as the desktop's command line does
// (`?scene=Level_Campaign&level=93`): the benchmarks open the levels they measure this way.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/parse_number.h"
#include "app/session.h"
#include "browser/later_assets.h"
#include "browser/test_hook.h"
#include "content/scene_table.h"
#include "engine/backends/web/web_page.h"
#include "engine/core/engine.h"

namespace {

// The value of `name` in the page's address, empty when it is not there. `name` is ours, never
// the page's.
std::string AddressParameter(const std::string& name) {
    const std::string script = "new URLSearchParams(location.search).get('" + name + "') || ''";
    return emscripten_run_script_string(script.c_str());
}

// What the address asks for, checked as the command line checks it; a bad value is logged and
// the game opens as usual.
void StartFromAddress(engine::Engine& game) {
    std::string scene = AddressParameter("scene");
    const std::string levelText = AddressParameter("level");
    std::optional<int> level;
    if (!levelText.empty()) {
        level = snaptongue::app::ParseNumber<int>(levelText);
        if (!level || *level < 0 || *level > 999) {
            game.log().Warning("Ignoring the address's level: " + levelText);
            level.reset();
        }
    }
    if (!scene.empty() && !game.HasScene(scene)) {
        game.log().Warning("Ignoring the address's scene: " + scene);
        scene.clear();
    }
    if (level) snaptongue::app::SetProgress(game, level, std::nullopt);
    if (scene.empty() && !level) {
        game.StartScene("Load Splash");
        return;
    }
    // Asked for, not started: like any later scene it waits for the pictures it shows.
    game.LoadScene(scene.empty() ? "Level_Campaign" : scene);
}

}  // namespace

int main() {
    // SDL's own driver for the page (the engine would pick "offscreen" with no display set).
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    engine::EngineConfig config;
    // The page has laid out the canvas: the game starts at its size.
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    config.width = std::max(1, static_cast<int>(width));
    config.height = std::max(1, static_cast<int>(height));
    // The page's animation frames pace the game; a frame cap would only spin.
    config.vsync = false;
    config.maxFramesPerSecond = 0;
    config.dataDir = "/data";  // mounted and filled from IndexedDB before main (storage.js)
    // Mounted by the build's --preload-file: the generated assets first, as on the desktop.
    config.assetRoots = {"/assets/generated", "/assets/content"};

    static engine::Engine game(config, snaptongue::content::BuildSceneTable());
    snaptongue::web::WaitForLaterScenery(game);
    StartFromAddress(game);
    snaptongue::web::WatchForTests(game);
    engine::web::RunOnPage(game);
}
