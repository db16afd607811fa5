// The cost of one frame of the real game (game step, routines and physics), headless: level 9
// while it is played, and a stress field of 150 ordinary bugs with the tongue throwing.
// Reports the median and the 99th percentile of the frame time as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "content/bug_prefabs.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager_campaign.h"
#include "game/progress/access_save_data.h"

namespace {

using snaptongue::AccessSaveData;
using snaptongue::GameManager_Campaign;
using snaptongue::Tongue;

// A headless game on the campaign scene at the given level, in a data folder of its own.
class CampaignRun {
  public:
    explicit CampaignRun(int level) {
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
        engine_->StartScene("Level_Campaign");
    }
    ~CampaignRun() {
        engine_.reset();
        AccessSaveData::ForgetSharedCopy();
        std::filesystem::remove_all(folder_);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }

    // The finger inside the aiming box, right above the frog; a release there throws.
    void Press() { engine_->input().Queue(engine::InputEvent::Down(AimPoint())); }
    void Release() { engine_->input().Queue(engine::InputEvent::Up(AimPoint())); }

  private:
    engine::Vec2 AimPoint() {
        const engine::Vec3 at = engine::Camera::Main(scene())->WorldToScreenPoint({9, 1.5f, 0});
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

void BM_Level9Frame(benchmark::State& state) {
    CampaignRun run(9);
    run.engine().RunFrames(120);  // the families have let their bugs in
    MeasureFrames(state, run, [&](int64_t frame) {
        if (frame % 45 == 0) run.Press();
        if (frame % 45 == 1) run.Release();
    });
}
BENCHMARK(BM_Level9Frame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_Stress150RegularBugs(benchmark::State& state) {
    CampaignRun run(1);
    engine::Scene& scene = run.scene();
    // No judging: the field stays full and the tongue keeps throwing.
    scene.FindObjectOfType<GameManager_Campaign>()->enabled = false;
    const engine::Prefab regular = snaptongue::content::RegularBugPrefab(scene);
    engine::Random placement(150);
    for (int i = 0; i < 150; ++i) {
        scene.Instantiate(regular, {static_cast<float>(placement.RandomReal(1, 17)),
                                    static_cast<float>(placement.RandomReal(3, 9)), 0});
    }
    run.engine().RunFrames(10);
    Tongue* tongue = scene.FindObjectOfType<Tongue>();
    MeasureFrames(state, run, [&](int64_t frame) {
        if (frame % 20 == 0) run.Press();
        if (frame % 20 == 1) {
            tongue->ThrowTongue();  // with the finger in the box since the last frame
            run.Release();
        }
    });
}
BENCHMARK(BM_Stress150RegularBugs)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
