#pragma once
// Typed searches over a scene's components of one type (ComponentIndex), in creation order.
// Shared by Scene and Component.

#include <span>
#include <vector>

namespace engine {

class Component;

// Live (not destroyed) and, unless includeInactive, on an entity active in the hierarchy.
bool IsFindable(const Component& c, bool includeInactive);

template <class T>
T* FindFirstOfType(std::span<Component* const> all, bool includeInactive) {
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c, includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindAllOfType(std::span<Component* const> all, bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c, includeInactive)) found.push_back(t);
    return found;
}

}  // namespace engine
