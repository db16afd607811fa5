// The game in a browser page: the first scene, the data folder that browser/storage.js keeps in
// IndexedDB, the assets preloaded from the build, and the frames on the page's animation frames.
#include <emscripten/html5.h>
#include <stdlib.h>

#include <algorithm>

#include "browser/test_hook.h"
#include "content/scene_table.h"
#include "engine/backends/web/web_page.h"
#include "engine/core/engine.h"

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
    game.StartScene("Load Splash");
    snaptongue::web::WatchForTests(game);
    engine::web::RunOnPage(game);
}
