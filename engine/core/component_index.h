#pragma once
// The scene's components grouped by the types searched for (FindObjectOfType and the like): a
// type's group is made at its first search, then kept up to date as components come and go,
// so a search visits only the components of its type, still in creation order.

#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// A searched-for type: how to tell its components. One per type (TypeOf<T>()).
struct ComponentType {
    bool (*is)(const Component&);
};

template <class T>
const ComponentType& TypeOf() {
    static constexpr ComponentType type{
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    return type;
}

// A component found as a type's: the type itself (a Component), or an interface it has too.
template <class T>
T* CastComponent(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

class ComponentIndex {
  public:
    // The components of `type`; `all` is every component of the scene, in creation order.
    std::span<Component* const> Of(const ComponentType& type, std::span<Component* const> all);
    // A component registered after all those before it.
    void Add(Component& component);
    template <class Pred>
    void RemoveIf(Pred gone) {
        for (auto& [type, members] : byType_) std::erase_if(members, gone);
    }

  private:
    std::unordered_map<const ComponentType*, std::vector<Component*>> byType_;
};

}  // namespace engine
