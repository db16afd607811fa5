#pragma once
// A prefab is a named recipe that builds an entity: its components, sprites, tuning values and
// child entities. Scene::Instantiate creates the entity at a position and runs the recipe on
// it; Awake runs for everything the recipe made once it returns.

#include <functional>
#include <string>

namespace engine {

class Entity;

struct Prefab {
    std::string name;                    // the name of every entity made from it
    std::function<void(Entity&)> build;  // fills in the fresh entity

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
