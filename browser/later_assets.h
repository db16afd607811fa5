#pragma once
// The first download holds what the splash, the menus, the tutorials and the first biome's
// levels show; every time of day but "day" of biomes 2 to 5 comes later, in the background
// (browser/assets.js). A scene that may show those waits for them.

#include <string>

namespace engine {
class Engine;
}

namespace snaptongue::web {

// Whether `scene`, as the save stands, may show scenery that the first download leaves out.
bool ShowsLaterScenery(const std::string& scene);

// From now on a scene that shows later scenery is built only once the page has it; the page
// says meanwhile what it waits for.
void WaitForLaterScenery(engine::Engine& engine);

}  // namespace snaptongue::web
