#pragma once
// Swarm: the controller of the developer scene "Swarm" (content/swarm.cpp), the yardstick's
// workload played by the game's own parts. It lets `bugs` flies in at random points of the
// roaming box and throws the tongue through the pointer, as a player does, at a random one
// whenever the tongue has rested kRestSeconds. As the field of its flies it counts every kill
// and lets a new fly in at a random edge; no sounds, shakes or power-ups. Nothing is judged.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/bugs/bug_field.h"

namespace engine {
class Camera;
class Entity;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class BugStats;
class Tongue;

class Swarm : public BugField {
  public:
    static constexpr int kBugs = 150;
    static constexpr float kRestSeconds = 0.1f;
    // The yardstick's bug: a 64 x 64 px picture at 100 px a unit with a 0.3-unit circle. The
    // game's fly (1.0 x 0.9 units, a 0.42 circle) is scaled to the same size, so both draw and
    // collide the same amount.
    static constexpr float kYardstickScale = 0.3f / 0.42f;

    int bugs = kBugs;
    engine::Prefab bug;
    engine::Ref<Tongue> tongue;
    engine::Ref<engine::Camera> view;
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<BugStats> bugStats;

    void Start() override;
    void Update() override;

    void CountKill() override;
    void CountSpawn() override;
    void ReplaceEatenBug() override { SpawnNewBug(); }
    bool AdmitsCalledInBugs() const override { return true; }
    void PlayBugSound(BugKind) override {}
    void ShakeCamera(float, float) override {}
    float BugSpeedFactor() const override { return 1; }
    void SwitchOn(PowerUp) override {}
    Bug* Boss(BugKind) const override { return nullptr; }

  private:
    // The edges the yardstick lets its replacements in from: left or right at a height of 2 to
    // 10, or the top.
    void SpawnNewBug();
    void LetIn(engine::Vec2 at);

    std::vector<engine::Ref<engine::Entity>> bugs_;  // those let in; an eaten one reads null
    float rested_ = 0;
};

}  // namespace snaptongue
