/*
 * Passes a component's requests on to its entity, its scene or the engine, here where those types
 * are complete, so that the header can do with forward declarations. The links to entity and
 * engine start out null and are followed unchecked, so these calls are not for a component's
 * constructor.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace engine {

// A destroyed entity can still be in the scene until the frame ends, so it is ruled out even when
// inactive ones are wanted.
bool IsFindable(const Component& c, bool includeInactive) {
    const Entity& e = c.entity();
    return !e.IsDestroyed() && (includeInactive || e.ActiveInHierarchy());
}

Transform& Component::transform() const {
    return entity_->transform();
}
Scene& Component::scene() const {
    return entity_->scene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && entity_->ActiveInHierarchy();
}

Component* Component::SiblingOfType(const ComponentType& type) const {
    return entity_->FirstOfType(type);
}

std::span<Component* const> Component::SceneComponentsOf(const ComponentType& type) const {
    return scene().ComponentsOf(type);
}

Entity* Component::FindEntity(std::string_view name) const {
    return scene().FindEntity(name);
}

Entity* Component::Instantiate(const Prefab& prefab, Vec3 position, float rotation) const {
    return scene().Instantiate(prefab, position, rotation);
}

// Goes through the target's own scene, not this component's.
void Component::Destroy(Entity& target) const {
    target.scene().Destroy(target);
}
void Component::DontDestroyOnLoad(Entity& target) const {
    target.scene().DontDestroyOnLoad(target);
}
void Component::LoadScene(std::string name) const {
    engine().LoadScene(std::move(name));
}

Input& Component::input() const {
    return engine().input();
}
Log& Component::log() const {
    return engine().log();
}
Prefs& Component::prefs() const {
    return engine().prefs();
}

Random& Component::GameplayRandom() const {
    return engine().gameplayRandom();
}
Random& Component::DecorationRandom() const {
    return engine().decorationRandom();
}

RoutineId Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineId Component::StartRoutine(std::string name, Routine routine) {
    // The first step runs inside Start, so a short routine may be over already; the scene needs to
    // visit this component only if something is left to resume.
    const RoutineId id = routines_.Start(engine().time(), std::move(name), std::move(routine));
    if (!routines_.Empty()) scene().TrackRoutines(*this);
    return id;
}

}  // namespace engine
