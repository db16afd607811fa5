/*
 * Finds a scene's builder by name and lists the names in sorted order.
 */
#include "engine/core/scene_table.h"

namespace engine {

const SceneBuilder* SceneTable::Find(std::string_view name) const {
    auto it = builders_.find(name);
    // The pointer leads into the map, whose entries do not move when others are added.
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

}  // namespace engine
