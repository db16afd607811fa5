// The developer scene "Swarm": the yardstick's workload (../shared/peers/swarm-ref) played by the
// game's own parts (its controller: game/play/swarm.h), so that the engine is measured against
// a hand-written loop on the same work. 150 regular bugs over one background; the tongue,
// anchored at (9, 0.5), reaches 9 units in 0.4 s, holds 0.1 s and pulls back over 0.4 s.
// SWARM_BUGS in the environment sets another number of bugs, as it does for the yardstick, to
// measure how the cost grows with the work.

#include "game/play/swarm.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/authoring.h"
#include "content/bug_prefabs.h"
#include "content/play_field.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"

namespace snaptongue::content {

namespace {

constexpr int kBugs = Swarm::kBugs;
constexpr int kMostBugs = 100000;
constexpr engine::Vec2 kAnchor{9, 0.5f};
constexpr float kReach = 9;  // world units at full stretch
constexpr float kTongueWidth = 0.3f;
constexpr float kStretchSeconds = 0.4f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kRecoilSeconds = 0.4f;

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
