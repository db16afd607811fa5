#include "engine/core/entity.h"

#include "engine/core/engine.h"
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

Component* Entity::FirstOfType(const ComponentType& type) const {
    for (const auto& [t, c] : found_)
        if (t == &type) return c;
    Component* first = nullptr;
    for (const auto& c : components_) {
        if (type.is(*c)) {
            first = c.get();
            break;
        }
    }
    found_.emplace_back(&type, first);
    return first;
}

void Entity::Attach(std::unique_ptr<Component> component) {
    found_.clear();  // the new one may be the first of a type looked up before
    Component& c = *component;
    c.entity_ = this;
    c.engine_ = &engine();
    c.time_ = &engine().time();
    components_.push_back(std::move(component));
    c.OnAttach();
    scene_->Register(c);
}

}  // namespace engine
