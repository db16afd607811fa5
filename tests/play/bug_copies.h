#pragma once
// Counting the bugs a scene holds by the template they were copied from.

#include "engine/core/entity.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"

namespace playtest {

// Living copies of a template; −1 when the template is empty (the scene does not author it).
inline int CopiesOf(const engine::Scene& scene, const engine::Prefab& bugTemplate) {
    if (!bugTemplate) return -1;
    int copies = 0;
    for (const auto& entity : scene.Entities())
        copies += !entity->IsDestroyed() && entity->name == bugTemplate.name;
    return copies;
}

}  // namespace playtest
