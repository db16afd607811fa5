#include "app/autoplay/menu_walker.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "content/biomes.h"
#include "engine/core/scene.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_select.h"

namespace snaptongue::app {
namespace {

std::optional<engine::Vec2> Button(const FieldView& view, const std::string& label) {
    const auto it = view.buttons.find(label);
    if (it == view.buttons.end()) return std::nullopt;
    return it->second;
}

// The first open level of the page without stars, as the page shows them; on a page played
// through, the next biome's page, or else its last level again.
std::optional<engine::Vec2> LevelToPlay(engine::Scene& scene, const FieldView& view, int biome) {
    const auto* save = scene.FindObjectOfType<AccessSaveData>();
    if (!save) return std::nullopt;
    int first = INT_MAX;
    int last = 0;
    for (const LevelStarController* button : scene.FindObjectsOfType<LevelStarController>()) {
        if (button->Locked()) continue;
        const int level = button->levelRequest;
        if (save->GetStars(level) == 0 && level < first) first = level;
        if (level > last) last = level;
    }
    if (first != INT_MAX) return Button(view, std::to_string(first));
    if (biome < content::kBiomes) {
        if (auto next = Button(view, std::string(content::kBiomeNames[biome]))) return next;
    }
    return last > 0 ? Button(view, std::to_string(last)) : std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> MenuButtonToPress(engine::Scene& scene, const FieldView& view) {
    const std::string& name = scene.name();
    if (name == scene::kStart) return Button(view, "Play");
    if (name.rfind(scene::kLevelSelectPrefix, 0) == 0) {
        const int biome = std::atoi(name.c_str() + scene::kLevelSelectPrefix.size());
        return LevelToPlay(scene, view, biome);
    }
    return std::nullopt;  // the splash and the cut scenes move on by themselves
}

}  // namespace snaptongue::app
