/*
 * Scans `all` only when a type is first searched for; after that the group is trusted, so each new
 * component must come through Add.
 */
#include "engine/core/component_index.h"

namespace engine {

std::span<Component* const> ComponentIndex::Of(const ComponentType& type,
                                               std::span<Component* const> all) {
    auto [it, added] = byType_.try_emplace(&type);
    if (added) {
        for (Component* c : all)
            if (type.is(*c)) it->second.push_back(c);
    }
    // The span looks into the group's own vector, so a later Add or RemoveIf may invalidate it.
    return it->second;
}

void ComponentIndex::Add(Component& component) {
    for (auto& [type, members] : byType_)
        if (type->is(component)) members.push_back(&component);
}

}  // namespace engine
