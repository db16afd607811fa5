#pragma once
// Scene: the entities of one screen, in creation order, built by its authoring function.
//
//   void BuildStart(engine::Scene& scene) {
//       auto& camera = scene.CreateEntity("Main Camera");
//       camera.transform().SetPosition({9, 5});
//       camera.AddComponent<engine::Camera>();
//       auto& menu = scene.CreateEntity("Menu").AddComponent<MainMenu>();
//       menu.playButton = ...;            // authored fields, set before Awake
//   }
//
// Creation and Instantiate take effect at once; Destroy and scene loads at the end of the
// frame. Components added during a build (the authoring function, a prefab recipe) are awoken
// when the build ends; components added to a live entity outside a build are awoken at once.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_index.h"
#include "engine/core/entity.h"
#include "engine/core/find.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"

namespace engine {

class Engine;

class Scene {
  public:
    // `firstSerial` continues the creation order of the scene before.
    Scene(Engine& engine, std::string name, uint64_t firstSerial);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    // Its time runs at the engine's time scale; other scenes keep wall-clock pace.
    bool followsTimeScale = false;

    Entity& CreateEntity(std::string name, Entity* parent = nullptr);
    // Null (and an error logged) when the prefab has no recipe.
    Entity* Instantiate(const Prefab& prefab, Vec3 position, float rotation = 0,
                        Entity* parent = nullptr);
    // Marks the entity and its descendants; they are removed at the end of the frame.
    void Destroy(Entity& entity);
    // The entity's root survives the next scene loads (moved into each new scene).
    void DontDestroyOnLoad(Entity& entity);

    // First match in creation order; finds inactive entities too, never destroyed ones.
    Entity* FindEntity(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return FindFirstOfType<T>(ComponentsOf(TypeOf<T>()), includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return FindAllOfType<T>(ComponentsOf(TypeOf<T>()), includeInactive);
    }

    // Every component, in creation order.
    std::span<Component* const> Components() const { return components_; }
    // Those of a type, in creation order.
    std::span<Component* const> ComponentsOf(const ComponentType& type) const {
        return index_.Of(type, components_);
    }
    // Every entity, in creation order.
    std::span<const std::unique_ptr<Entity>> Entities() const { return entities_; }

    // Runs `build` as one build: the components it adds are awoken when it returns.
    template <class F>
    void Build(F&& build) {
        ++buildDepth_;
        build();
        EndBuild();
    }

  private:
    friend class Component;
    friend class Engine;
    friend class Entity;

    void Register(Component& component);
    // Enters a registered or adopted component in the lists of the phases it takes part in.
    void Track(Component& component);
    // A component started a routine: the routine phase visits it from now on.
    void TrackRoutines(Component& component);
    // Takes the components `leaving` picks out of every list.
    template <class Pred>
    void Untrack(Pred leaving) {
        for (auto* list : {&components_, &unstarted_, &updating_, &routineOwners_})
            std::erase_if(*list, leaving);
        index_.RemoveIf(leaving);
    }
    void EndBuild();
    void AwakePending();

    // Frame phases, run by Engine.
    void StartNewComponents();
    // While paused only those that run while paused (Component::updateWhilePaused).
    void UpdateComponents(bool paused);
    void ResumeRoutines();
    void RemoveDestroyed();
    // Hands the persistent roots (and their descendants) to the next scene.
    std::vector<std::unique_ptr<Entity>> TakePersistent();
    void Adopt(std::vector<std::unique_ptr<Entity>> entities);

    void MarkDestroyed(Entity& entity);
    uint64_t NextSerial() const { return nextSerial_; }

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<Component*> components_;
    mutable ComponentIndex index_;  // filled as types are searched for
    // Subsets of components_, in creation order, that the frame phases visit: those not yet
    // started, and those with a frame step of their own.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> routineOwners_;  // those that have started a routine
    std::vector<Component*> resuming_;       // the owners as the routine phase began
    uint64_t nextOrder_ = 0;                 // the creation order of the next component
    std::vector<Component*> pendingAwake_;
    uint64_t nextSerial_;
    int buildDepth_ = 0;
    bool anyDestroyed_ = false;
};

}  // namespace engine
