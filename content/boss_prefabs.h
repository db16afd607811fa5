#pragma once
// The templates of the five bosses, each carrying the templates of the minions it releases,
// and of the minions themselves.

#include "engine/core/prefab.h"

namespace engine {
class Scene;
}

namespace snaptongue::content {

engine::Prefab CicadaPrefab(engine::Scene& scene);
engine::Prefab DeathsHeadMothPrefab(engine::Scene& scene);
engine::Prefab DragonflyPrefab(engine::Scene& scene);
engine::Prefab QueenBeePrefab(engine::Scene& scene);
// Needs the scene's "Dung Beetle Timer" for its beetles to home in.
engine::Prefab RhinoBeetlePrefab(engine::Scene& scene);

engine::Prefab CicadaShellPrefab(engine::Scene& scene);
engine::Prefab BeeDronePrefab(engine::Scene& scene);
engine::Prefab DungBeetlePrefab(engine::Scene& scene);
engine::Prefab FireDronePrefab(engine::Scene& scene);

}  // namespace snaptongue::content
