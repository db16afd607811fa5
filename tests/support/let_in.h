#pragma once
// A copy of a bug template let in as a play controller lets its bugs in: flying in the scene's
// field (its play controller), or in none when the scene has no field.

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/bugs/bug.h"

namespace testsupport {

inline engine::Entity& LetIn(engine::Scene& scene, const engine::Prefab& bug, engine::Vec3 at) {
    engine::Entity& copy = *scene.Instantiate(bug, at);
    if (auto* b = copy.GetComponent<snaptongue::Bug>())
        b->field = scene.FindObjectOfType<snaptongue::BugField>();
    return copy;
}

}  // namespace testsupport
