#pragma once
// Component: the base of every behaviour. The engine calls
//   Awake()           once, when the component has been created (for entities built by a scene
//                     or a prefab: after the whole build, so authored fields are set);
//   Start()           once, before the component's first frame step;
//   Update()          every frame while the component is enabled and its entity active;
//   OnTriggerEnter()  after the physics step, for each trigger contact of its entity.
// Everything a component needs from the engine is reached through it: its entity, its scene,
// lookups, routines, and the services (input, time, random, log, prefs, sound, ...).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component_index.h"
#include "engine/core/find.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine_set.h"
#include "engine/core/time.h"

namespace engine {

class Collider;
class Engine;
class Entity;
class Input;
class Log;
class Prefs;
class Random;
class Scene;
class Transform;
struct Prefab;

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override = default;

    bool enabled = true;
    // Its Update() goes on while the game is paused (a pause menu, a dialog, a menu's focus);
    // its routines wait all the same, and DeltaTime() reads 0.
    bool updateWhilePaused = false;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    Entity& entity() const { return *entity_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const { return *engine_; }
    bool IsActiveAndEnabled() const;

    // Lookups. The Find functions see the active scene's live entities (persistent ones
    // included), skipping inactive ones unless asked and those already destroyed.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    Entity* FindEntity(std::string_view name) const;

    // Scene changes, all deferred to the end of the frame except Instantiate.
    Entity* Instantiate(const Prefab& prefab, Vec3 position, float rotation = 0) const;
    void Destroy(Entity& target) const;
    void DontDestroyOnLoad(Entity& target) const;
    void LoadScene(std::string name) const;

    // Services.
    Input& input() const;
    Log& log() const;
    Prefs& prefs() const;
    float DeltaTime() const { return time_->deltaTime; }
    float RealDeltaTime() const { return time_->realDeltaTime; }
    double SceneTime() const { return time_->now; }  // the scene time routines wait on
    Random& GameplayRandom() const;
    Random& DecorationRandom() const;

    // Routines run their first step inside the call; see engine/core/routine.h.
    RoutineId StartRoutine(Routine routine);
    RoutineId StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name) { routines_.Stop(name); }
    void StopRoutine(RoutineId id) { routines_.Stop(id); }
    void StopAllRoutines() { routines_.StopAll(); }
    bool IsRoutineRunning(std::string_view name) const { return routines_.IsRunning(name); }

  private:
    friend class Entity;
    friend class Scene;

    // Engine components hook their body, fixture or voice here, once linked to the entity.
    virtual void OnAttach() {}

    Component* SiblingOfType(const ComponentType& type) const;
    std::span<Component* const> SceneComponentsOf(const ComponentType& type) const;

    Entity* entity_ = nullptr;
    Engine* engine_ = nullptr;    // the entity's, kept at hand: every service is reached through it
    const Time* time_ = nullptr;  // the engine's, read every frame
    bool awoken_ = false;
    bool started_ = false;
    bool hasUpdate_ = true;         // overrides Update (set by Entity::AddComponent)
    bool routinesTracked_ = false;  // the scene's routine phase visits it
    uint64_t order_ = 0;            // creation order within the scene
    RoutineSet routines_;
};

template <class T>
T* Component::GetComponent() const {
    return CastComponent<T>(SiblingOfType(TypeOf<T>()));
}

template <class T>
T* Component::FindObjectOfType(bool includeInactive) const {
    return FindFirstOfType<T>(SceneComponentsOf(TypeOf<T>()), includeInactive);
}

template <class T>
std::vector<T*> Component::FindObjectsOfType(bool includeInactive) const {
    return FindAllOfType<T>(SceneComponentsOf(TypeOf<T>()), includeInactive);
}

}  // namespace engine
