// The developer scene "Swarm": the yardstick's workload (../shared/peers/swarm-ref) played by the
// game's own parts, so that the engine is measured against a hand-written loop on the same
// work. 150 regular bugs fly the standard flight over one background; the tongue, anchored at
// (9, 0.5), is thrown at a random bug whenever it has rested 0.1 s, and reaches 9 units in
// 0.4 s, holds 0.1 s and pulls back over 0.4 s; every bug eaten comes back at a random edge.
// The throws go through the pointer, as a player's do. Nothing is judged. SWARM_BUGS in the
// environment sets another number of bugs, as it does for the yardstick, to measure how the
// cost grows with the work.

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/authoring.h"
#include "content/bug_prefabs.h"
#include "content/play_field.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/bugs/bug.h"
#include "game/bugs/field_edges.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"

namespace snaptongue::content {

namespace {

constexpr int kBugs = 150;
constexpr int kMostBugs = 100000;
// The yardstick's bug: a 64 x 64 px picture at 100 px a unit with a 0.3-unit circle. The
// game's fly (1.0 x 0.9 units, a 0.42 circle) is scaled to the same size, so both draw and
// collide the same amount.
constexpr float kYardstickScale = 0.3f / 0.42f;
constexpr engine::Vec2 kAnchor{9, 0.5f};
constexpr float kReach = 9;  // world units at full stretch
constexpr float kTongueWidth = 0.3f;
constexpr float kStretchSeconds = 0.4f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kRecoilSeconds = 0.4f;
constexpr float kRestSeconds = 0.1f;

// The field of its flies: kills counted and replaced; no sounds, shakes or power-ups.
class Swarm : public BugField {
  public:
    int bugs = kBugs;
    engine::Prefab bug;
    engine::Ref<Tongue> tongue;
    engine::Ref<engine::Camera> view;

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<BugStats> bugStats;

    void Start() override {
        // Saved only when it changes: a start writes nothing it need not.
        if (!accessSaveData->GetClickMethod()) accessSaveData->SetClickMethod(true);
        tongue->UseInputMethod(true);
        for (int i = 0; i < bugs; ++i) {
            const float x = GameplayRandom().RandomReal(field::kRoamLeft, field::kRoamRight);
            const float y = GameplayRandom().RandomReal(field::kRoamBottom, field::kRoamTop);
            LetIn({x, y});
        }
    }

    void Update() override {
        if (input().PointerReleased()) {
            tongue->ThrowTongue();
            return;
        }
        if (!tongue->IsTongueRecoiled() || input().PointerHeld()) {
            rested_ = 0;
            return;
        }
        rested_ += DeltaTime();
        if (rested_ + 1e-6f < kRestSeconds) return;
        // A press on a random bug, released on the next frame: the throw method aims at it.
        std::erase_if(bugs_, [](const engine::Ref<engine::Entity>& b) { return !b; });
        if (bugs_.empty()) return;
        const engine::Entity& target =
            *bugs_[GameplayRandom().RandomInt(0, static_cast<int>(bugs_.size()) - 1)];
        const engine::Vec2 at = view->WorldToScreenPoint(target.transform().Position()).xy();
        input().Queue(engine::InputEvent::Down(at));
        input().Queue(engine::InputEvent::Up(at));
        rested_ = 0;
    }

    void CountKill() override { bugStats->UpdateBugsKilled(1); }
    void CountSpawn() override { bugStats->UpdateBugCount(1); }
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
    void SpawnNewBug() {
        constexpr float kLowest = field::kLowestSideEntry;
        engine::Vec2 at;
        switch (GameplayRandom().RandomInt(0, 2)) {
            case 0:
                at = {field::kLeft, GameplayRandom().RandomReal(kLowest, field::kTop)};
                break;
            case 1:
                at = {field::kRight, GameplayRandom().RandomReal(kLowest, field::kTop)};
                break;
            default:
                at = {GameplayRandom().RandomReal(field::kLeft, field::kRight), field::kTop};
                break;
        }
        LetIn(at);
    }

    void LetIn(engine::Vec2 at) {
        bugStats->UpdateBugCount(1);
        engine::Entity* fly = Instantiate(bug, {at.x, at.y, 0});
        fly->GetComponent<Bug>()->field = this;
        fly->transform().SetLocalScale({kYardstickScale, kYardstickScale, 1});
        bugs_.emplace_back(fly);
    }

    std::vector<engine::Ref<engine::Entity>> bugs_;  // those let in; an eaten one reads null

    float rested_ = 0;
};

// SWARM_BUGS, when it is set: a bad value is said in the log and the standard count is kept.
int BugsFromEnvironment(engine::Log& log) {
    const char* text = std::getenv("SWARM_BUGS");
    if (!text) return kBugs;
    const std::string_view given(text);
    int bugs = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), bugs);
    if (error == std::errc() && end == given.data() + given.size() && bugs >= 1 &&
        bugs <= kMostBugs)
        return bugs;
    log.Warning("SWARM_BUGS must be a whole number from 1 to " + std::to_string(kMostBugs) +
                ", not '" + std::string(given) + "': the swarm has " + std::to_string(kBugs) +
                " bugs");
    return kBugs;
}

// The tongue at the anchor, with the whole field above it as its aiming area.
FieldSetup SwarmTongue() {
    FieldSetup setup;
    setup.tongueBase = kAnchor;
    // A throw-method throw stretches to its length factor times the authored length.
    setup.tongueLength = kReach / Tongue::kPullDistancePercent;
    setup.tongueWidth = kTongueWidth;
    setup.shootDuration = kStretchSeconds / Tongue::kPullDistancePercent;
    setup.waitTime = kHoldSeconds;
    setup.recoilDuration = kRecoilSeconds;
    setup.aimBoxLowLeft = {0, kAnchor.y};
    setup.aimBoxRight = engine::Camera::kFieldSize.x;
    setup.aimBoxTop = engine::Camera::kFieldSize.y;
    return setup;
}

}  // namespace

void BuildSwarm(engine::Scene& scene) {
    // The tongue reads the input method from the save service; the swarm saves the throw method.
    auto& save = scene.CreateEntity("AccessSaveData").AddComponent<AccessSaveData>();
    engine::Entity& camera = scene.CreateEntity("Main Camera");
    camera.transform().SetPosition(engine::Camera::kFieldSize / 2);
    auto& view = camera.AddComponent<engine::Camera>();
    auto& stats = scene.CreateEntity("BugStats").AddComponent<BugStats>();
    authoring::WorldPicture(scene, "Background", "1 day", {0, 0}, engine::Camera::kFieldSize,
                            kLayerBackground, {0, 0});
    auto& swarm = scene.CreateEntity("Swarm").AddComponent<Swarm>();
    swarm.bugs = BugsFromEnvironment(scene.engine().log());
    swarm.bug = BugTemplate(BugKind::Regular, scene);
    swarm.tongue = &BuildTongue(scene, SwarmTongue(), save, view);
    swarm.view = &view;
    swarm.accessSaveData = &save;
    swarm.bugStats = &stats;
}

}  // namespace snaptongue::content
