// The cost of one frame of the real game (game step, routines and physics), headless: levels 1,
// 9, 93 and the fallback level 150 while they are played, a stress field of 150 ordinary bugs
// with the tongue throwing, the yardstick's swarm, two boss fights (level 100's two death's-head
// moths with the moths they call in, and a queen bee with her drones), and the timer mode after
// 200 kills. Reports the median and the 99th percentile of the frame time as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/bug_prefabs.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/bugs/bug.h"
#include "game/bugs/timer.h"
#include "game/flow/scene_names.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/process_state.h"
#include "game/progress/access_save_data.h"

namespace {

using snaptongue::AccessSaveData;
using snaptongue::GameManager_Campaign;
using snaptongue::Tongue;

// A headless game on a play scene (the campaign's, unless named) at the given level, in a data
// folder of its own.
class CampaignRun {
  public:
    explicit CampaignRun(int level,
                         const std::string& sceneName = snaptongue::scene::kLevelCampaign) {
        std::filesystem::create_directories(folder_);
        engine::EngineConfig config;
        config.backend = engine::BackendKind::Headless;
        config.dataDir = folder_;
        config.seed = 9;
        config.logToStderr = false;
        engine_ = std::make_unique<engine::Engine>(config, snaptongue::content::BuildSceneTable());
        engine::Scene& first = engine_->scene();
        AccessSaveData* save = nullptr;
        first.Build([&] { save = &first.CreateEntity("Level").AddComponent<AccessSaveData>(); });
        save->Start();
        save->SetCurrentLevel(level);
        engine_->StartScene(sceneName);
    }
    ~CampaignRun() {
        engine_.reset();
        snaptongue::ResetProcessState();
        std::filesystem::remove_all(folder_);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }

    // The finger inside the aiming box, right above the frog; a release there throws.
    void Press() { engine_->input().Queue(engine::InputEvent::Down(AimPoint())); }
    void Release() { engine_->input().Queue(engine::InputEvent::Up(AimPoint())); }

  private:
    engine::Vec2 AimPoint() {
        const engine::Vec3 at = engine::Camera::Main(scene())->WorldToScreenPoint({9, 2.5f, 0});
        return {at.x, at.y};
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("snaptongue-frame-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine_;
};

// Times each frame; `beforeFrame` plays the finger.
void MeasureFrames(benchmark::State& state, CampaignRun& run,
                   const std::function<void(int64_t frame)>& beforeFrame) {
    std::vector<double> micros;
    int64_t frame = 0;
    for (auto _ : state) {
        beforeFrame(++frame);
        const auto start = std::chrono::steady_clock::now();
        run.engine().RunFrame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// The tongue throwing straight up every 20 frames, as in the stress field.
void MeasureWithThrows(benchmark::State& state, CampaignRun& run) {
    Tongue* tongue = run.scene().FindObjectOfType<Tongue>();
    MeasureFrames(state, run, [&](int64_t frame) {
        if (frame % 20 == 0) run.Press();
        if (frame % 20 == 1) {
            tongue->ThrowTongue();  // with the finger in the box since the last frame
            run.Release();
        }
    });
}

void BM_Level9Frame(benchmark::State& state) {
    CampaignRun run(9);
    run.engine().RunFrames(120);  // the families have let their bugs in
    MeasureFrames(state, run, [&](int64_t frame) {
        if (frame % 45 == 0) run.Press();
        if (frame % 45 == 1) run.Release();
    });
}
BENCHMARK(BM_Level9Frame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A level once its bugs are in (after `framesToFill`), with a throw straight up every 45 frames.
void MeasureLevel(benchmark::State& state, int level, int framesToFill) {
    CampaignRun run(level);
    run.engine().RunFrames(framesToFill);
    state.counters["bugs"] =
        static_cast<double>(run.scene().FindObjectsOfType<snaptongue::Bug>().size());
    MeasureFrames(state, run, [&](int64_t frame) {
        if (frame % 45 == 0) run.Press();
        if (frame % 45 == 1) run.Release();
    });
}

void BM_Level1Frame(benchmark::State& state) {
    MeasureLevel(state, 1, 60);
}
BENCHMARK(BM_Level1Frame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_Level93Frame(benchmark::State& state) {
    MeasureLevel(state, 93, 300);
}
BENCHMARK(BM_Level93Frame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A level without an entry: 147 mosquitoes and the three power-up kinds, one every 0.1 s.
void BM_FallbackLevel150Frame(benchmark::State& state) {
    MeasureLevel(state, 150, 960);
}
BENCHMARK(BM_FallbackLevel150Frame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_Stress150RegularBugs(benchmark::State& state) {
    CampaignRun run(1);
    engine::Scene& scene = run.scene();
    // No judging: the field stays full and the tongue keeps throwing.
    scene.FindObjectOfType<GameManager_Campaign>()->enabled = false;
    const engine::Prefab regular =
        snaptongue::content::BugTemplate(snaptongue::BugKind::Regular, scene);
    engine::Random placement(150);
    for (int i = 0; i < 150; ++i) {
        scene.Instantiate(regular, {static_cast<float>(placement.RandomReal(1, 17)),
                                    static_cast<float>(placement.RandomReal(3, 9)), 0});
    }
    run.engine().RunFrames(10);
    MeasureWithThrows(state, run);
}
BENCHMARK(BM_Stress150RegularBugs)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The yardstick's workload (../shared/peers/swarm-ref) played by the game: the developer scene
// "Swarm", 150 regular bugs and the tongue thrown at a random one every second.
void BM_SwarmFrame(benchmark::State& state) {
    CampaignRun run(1, snaptongue::scene::kSwarm);
    run.engine().RunFrames(10);
    MeasureFrames(state, run, [](int64_t) {});
}
BENCHMARK(BM_SwarmFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// The campaign's field without its level: no judging, and only the bugs the bench lets in.
void ClearField(CampaignRun& run) {
    engine::Scene& scene = run.scene();
    run.engine().RunFrames(30);  // the level's own bugs are in
    scene.FindObjectOfType<GameManager_Campaign>()->enabled = false;
    for (snaptongue::Bug* bug : scene.FindObjectsOfType<snaptongue::Bug>())
        scene.Destroy(bug->entity());
    run.engine().RunFrames(1);
}

// Non-killing hits, as the tongue's contacts would deliver them.
void Hit(CampaignRun& run, engine::Entity& boss, int times) {
    auto& collider = *run.scene().FindObjectOfType<Tongue>()->GetComponent<engine::Collider>();
    for (int i = 0; i < times; ++i) boss.GetComponent<snaptongue::Bug>()->OnTriggerEnter(collider);
}

void BM_Level100DeathsHeadMoths(benchmark::State& state) {
    CampaignRun run(1);
    ClearField(run);
    engine::Scene& scene = run.scene();
    // Level 100 brings one stinkbug and two death's-head moths.
    scene.Instantiate(snaptongue::content::BugTemplate(snaptongue::BugKind::Stinkbug, scene),
                      {0, 5, 0});
    const engine::Prefab boss =
        snaptongue::content::BugTemplate(snaptongue::BugKind::DeathsHead, scene);
    engine::Entity* bosses[] = {scene.Instantiate(boss, {5, 10, 0}),
                                scene.Instantiate(boss, {13, 10, 0})};
    run.engine().RunFrames(30);
    // Two hits each call in twenty counted moths from the edges.
    for (engine::Entity* b : bosses) Hit(run, *b, 2);
    run.engine().RunFrames(10);
    MeasureWithThrows(state, run);
    state.counters["bugs"] = static_cast<double>(scene.FindObjectsOfType<snaptongue::Bug>().size());
}
BENCHMARK(BM_Level100DeathsHeadMoths)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_QueenBeeWithDrones(benchmark::State& state) {
    CampaignRun run(1);
    ClearField(run);
    engine::Scene& scene = run.scene();
    engine::Entity* queen = scene.Instantiate(
        snaptongue::content::BugTemplate(snaptongue::BugKind::QueenBee, scene), {9, 10, 0});
    run.engine().RunFrames(30);
    Hit(run, *queen, 2);  // 3 drones at her start and 5 per hit, then one every few seconds
    run.engine().RunFrames(10);
    MeasureWithThrows(state, run);
    state.counters["bugs"] = static_cast<double>(scene.FindObjectsOfType<snaptongue::Bug>().size());
}
BENCHMARK(BM_QueenBeeWithDrones)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Level 100 as it stands once its two death's-head moths have called in their moths (two hits
// each), measured with no throws so that the field stays full.
void BM_Level100WithMinions(benchmark::State& state) {
    CampaignRun run(100);
    engine::Scene& scene = run.scene();
    run.engine().RunFrames(60);
    for (snaptongue::Bug* bug : scene.FindObjectsOfType<snaptongue::Bug>())
        if (bug->entity().name == "boss_DH") Hit(run, bug->entity(), 2);
    run.engine().RunFrames(60);
    state.counters["bugs"] = static_cast<double>(scene.FindObjectsOfType<snaptongue::Bug>().size());
    MeasureFrames(state, run, [](int64_t) {});
}
BENCHMARK(BM_Level100WithMinions)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The timer mode after 200 kills: every kill brings a replacement, and the field grows with
// the kills. The kills are dealt as the tongue's contacts would deal them, a hit a frame on
// every counted bug, with the clock kept from running out.
void BM_TimerModeAfter200Kills(benchmark::State& state) {
    CampaignRun run(0, snaptongue::scene::kLevelHangry);
    engine::Scene& scene = run.scene();
    run.engine().RunFrames(60);
    auto& tongue = *scene.FindObjectOfType<Tongue>()->GetComponent<engine::Collider>();
    auto* stats = scene.FindObjectOfType<snaptongue::BugStats>();
    auto* timerMode = scene.FindObjectOfType<snaptongue::GameManager_Hangry>();
    while (stats->GetBugsKilled() < 200) {
        timerMode->timer->Reset(60);
        for (snaptongue::Bug* bug : scene.FindObjectsOfType<snaptongue::Bug>())
            if (bug->entity().CompareTag("Breakable") && !bug->isDrone) bug->OnTriggerEnter(tongue);
        run.engine().RunFrame();
    }
    run.engine().RunFrames(30);
    timerMode->timer->Reset(3600);
    state.counters["bugs"] = static_cast<double>(scene.FindObjectsOfType<snaptongue::Bug>().size());
    MeasureWithThrows(state, run);
}
BENCHMARK(BM_TimerModeAfter200Kills)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
