/*
 * Owns a scene's entities and takes their components through Awake, Start, Update, routine steps
 * and removal. Register enters a new component in the phase lists, then awakens it at once or
 * queues it until the outermost build ends. Each phase visits no more entries than its list held
 * when it began, so whatever a callback adds waits. Destroy only sets flags; RemoveDestroyed later
 * expires the Refs, unlists the components and frees the entities, in that order. TakePersistent
 * and Adopt carry surviving entities from one scene to the next.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

namespace {
Entity& RootOf(Entity& e) {
    Entity* root = &e;
    while (root->transform().Parent()) root = root->transform().Parent();
    return *root;
}
}  // namespace

Scene::Scene(Engine& engine, std::string name, uint64_t firstSerial)
    : engine_(engine), name_(std::move(name)), nextSerial_(firstSerial) {}

Scene::~Scene() {
    // Every Ref reads null before the first destructor runs, whatever refers to what.
    for (auto& e : entities_) {
        e->Expire();
        for (auto& c : e->components_) c->Expire();
    }
    // Links are cut while every transform still exists, so detaching never reaches a freed parent.
    for (auto& e : entities_) e->transform_.DetachFromParent();
    components_.clear();
    while (!entities_.empty()) entities_.pop_back();
}

Entity& Scene::CreateEntity(std::string name, Entity* parent) {
    // Each entity has its own heap allocation, so the returned reference survives growth of the
    // vector.
    entities_.push_back(std::make_unique<Entity>(*this, std::move(name), nextSerial_++));
    Entity& e = *entities_.back();
    if (parent) e.transform().SetParent(parent, false);
    return e;
}

Entity* Scene::Instantiate(const Prefab& prefab, Vec3 position, float rotation, Entity* parent) {
    if (!prefab) {
        engine_.log().Error("Instantiate: prefab \"" + prefab.name + "\" has no recipe");
        return nullptr;
    }
    Entity* made = nullptr;
    // Inside an outer build the new components are still not awoken on return, because only the
    // outermost build drains the queue.
    Build([&] {
        made = &CreateEntity(prefab.name, parent);
        made->transform().SetPosition(position);
        made->transform().SetRotation(rotation);
        prefab.build(*made);
    });
    return made;
}

void Scene::Destroy(Entity& entity) {
    MarkDestroyed(entity);
}

void Scene::MarkDestroyed(Entity& entity) {
    entity.destroyed_ = true;
    anyDestroyed_ = true;
    for (Entity* child : entity.transform().Children()) MarkDestroyed(*child);
}

// Only the root carries the flag; TakePersistent looks up each entity's root, so descendants need
// none of their own.
void Scene::DontDestroyOnLoad(Entity& entity) {
    RootOf(entity).persistent_ = true;
}

Entity* Scene::FindEntity(std::string_view name) const {
    for (const auto& e : entities_)
        if (!e->destroyed_ && e->name == name) return e.get();
    return nullptr;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    index_.Add(component);
    Track(component);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&component);
        return;
    }
    component.awoken_ = true;
    component.Awake();
}

void Scene::EndBuild() {
    // An Instantiate inside the authoring function takes the depth from 1 to 2 and back to 1,
    // which awakens nothing; the return to 0 awakens the whole queue.
    if (--buildDepth_ == 0) AwakePending();
}

void Scene::AwakePending() {
    // Awake may build more (an Instantiate inside Awake queues and drains its own batch).
    std::vector<Component*> batch;
    // Swapped out first, since a nested build would otherwise append to the vector being walked
    // and awaken its components twice.
    batch.swap(pendingAwake_);
    for (Component* c : batch) {
        c->awoken_ = true;
        c->Awake();
    }
}

void Scene::Track(Component& component) {
    // Adopted components are renumbered too, which keeps order_ comparable within this scene.
    component.order_ = nextOrder_++;
    if (!component.started_) unstarted_.push_back(&component);
    if (component.hasUpdate_) updating_.push_back(&component);
    if (!component.routines_.Empty()) TrackRoutines(component);
}

void Scene::TrackRoutines(Component& component) {
    // An owner stays listed after its routines end, so the flag keeps a later start from listing
    // it twice.
    if (component.routinesTracked_) return;
    component.routinesTracked_ = true;
    // In creation order, as the routines are resumed.
    const auto at =
        std::upper_bound(routineOwners_.begin(), routineOwners_.end(), component.order_,
                         [](uint64_t order, const Component* c) { return order < c->order_; });
    // With owners of order 2 and 7 listed, a component of order 4 goes between them.
    routineOwners_.insert(at, &component);
}

void Scene::StartNewComponents() {
    // Components created by a Start wait for the next frame (index loop: the list grows).
    const size_t count = unstarted_.size();
    bool anyStarted = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        // Components skipped here stay in the list and are tried again next frame.
        if (c->started_ || !c->awoken_ || c->entity().IsDestroyed() || !c->IsActiveAndEnabled())
            continue;
        c->started_ = true;
        anyStarted = true;
        c->Start();
    }
    // Erased after the loop, as erasing inside it would shift the entries still to be visited.
    if (anyStarted) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Scene::UpdateComponents(bool paused) {
    const size_t count = updating_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (paused && !c->updateWhilePaused) continue;
        // Tested just before each call, because an earlier Update in this pass may have destroyed
        // or disabled the component.
        if (c->started_ && !c->entity().IsDestroyed() && c->IsActiveAndEnabled()) c->Update();
    }
}

// Walks a copy, because a routine step can make TrackRoutines insert into the middle of
// routineOwners_.
void Scene::ResumeRoutines() {
    // A routine started now waits for a later frame: the owners as the phase began are enough.
    resuming_.assign(routineOwners_.begin(), routineOwners_.end());
    for (Component* c : resuming_) {
        if (!c->routines_.Empty() && !c->entity().IsDestroyed() && c->entity().ActiveInHierarchy())
            c->routines_.ResumeReady();
    }
}

void Scene::RemoveDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    // Children given to a doomed parent after its Destroy go with it.
    for (auto& e : entities_)
        if (e->destroyed_) MarkDestroyed(*e);
    for (auto& e : entities_) {
        if (!e->destroyed_) continue;
        e->Expire();
        for (auto& c : e->components_) c->Expire();
    }
    // Must come before the resets: the predicate reads each component's entity, and the lists must
    // not keep pointers to freed components.
    Untrack([](Component* c) { return c->entity().destroyed_; });
    for (auto& e : entities_)
        if (e->destroyed_) e->transform_.DetachFromParent();
    // Newest first, so children go before their parents.
    for (auto it = entities_.rbegin(); it != entities_.rend(); ++it)
        if ((*it)->destroyed_) it->reset();
    std::erase(entities_, nullptr);
}

// Clearing routinesTracked_ lets Track list the routine owners again in the next scene; left set,
// it would make TrackRoutines return early and their routines would never resume.
std::vector<std::unique_ptr<Entity>> Scene::TakePersistent() {
    Untrack([](Component* c) { return RootOf(c->entity()).persistent_; });
    for (auto& e : entities_)
        if (RootOf(*e).persistent_)
            for (auto& c : e->components_) c->routinesTracked_ = false;
    std::vector<std::unique_ptr<Entity>> kept;
    for (auto& e : entities_)
        if (RootOf(*e).persistent_) kept.push_back(std::move(e));
    std::erase(entities_, nullptr);
    return kept;
}

// Awake is not repeated, and Track queues for Start only those components that have not had
// theirs.
void Scene::Adopt(std::vector<std::unique_ptr<Entity>> entities) {
    for (auto& e : entities) {
        e->scene_ = this;
        for (auto& c : e->components_) {
            components_.push_back(c.get());
            Track(*c);
        }
        entities_.push_back(std::move(e));
    }
}

}  // namespace engine
