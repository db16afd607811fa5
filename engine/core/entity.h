#pragma once
// Entity: a named thing in a scene with a transform and a list of components. Created by
// Scene::CreateEntity or Instantiate, removed by Destroy at the end of the frame (with its
// children).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_index.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class Engine;

class Entity final : public Tracked {
  public:
    Entity(Scene& scene, std::string name, uint64_t serial);
    ~Entity() override;

    std::string name;
    std::string tag;
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return transform_.Parent() ? ActiveUpTheChain() : active_; }
    void SetActive(bool active) { active_ = active; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Creation order over the whole run; persistent entities keep theirs across scenes.
    uint64_t Serial() const { return serial_; }
    // Destroy() was called: the entity goes at the end of this frame.
    bool IsDestroyed() const { return destroyed_; }
    bool IsPersistent() const { return persistent_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // Only a kind with a frame step of its own is visited in the update phase.
        component->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        return CastComponent<T>(FirstOfType(TypeOf<T>()));
    }
    // The first component of the type; lookups are remembered, as components are only ever
    // added to an entity (they all go with it).
    Component* FirstOfType(const ComponentType& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This entity first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (const Entity* child : transform_.Children())
            if (T* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    // The first direct child of that name, or null.
    Entity* FindChild(std::string_view childName) const {
        for (Entity* child : transform_.Children())
            if (child->name == childName) return child;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    bool ActiveUpTheChain() const;

    Scene* scene_;
    uint64_t serial_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<std::pair<const ComponentType*, Component*>> found_;
};

}  // namespace engine
