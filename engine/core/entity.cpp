#include "engine/core/entity.h"

#include "engine/core/scene.h"

namespace engine {

Entity::Entity(Scene& scene, std::string n, uint64_t serial)
    : name(std::move(n)), scene_(&scene), serial_(serial), transform_(*this) {}

Entity::~Entity() {
    Expire();
    for (auto& c : components_) c->Expire();
    // Components go in reverse order of creation, so a collider leaves before its body.
    while (!components_.empty()) components_.pop_back();
}

bool Entity::ActiveUpTheChain() const {
    for (const Entity* e = this; e; e = e->transform_.Parent())
        if (!e->active_) return false;
    return true;
}

Engine& Entity::engine() const {
    return scene_->engine();
}

void Entity::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.entity_ = this;
    c.engine_ = &engine();
    components_.push_back(std::move(component));
    c.OnAttach();
    scene_->Register(c);
}

}  // namespace engine
