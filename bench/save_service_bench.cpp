// The cost of progress changes on this machine: one durable change cycle (read the file, change,
// write a new file, flush, rename, flush the folder) and the level jump of 101 cycles.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/process_state.h"
#include "game/progress/access_save_data.h"

namespace {

using snaptongue::AccessSaveData;

// A headless engine whose one scene holds just the save component, working in a folder named after
// the process id so that two runs at once do not share files.
struct Service {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snaptongue-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;

    Service() {
        std::filesystem::create_directories(folder);
        engine::EngineConfig config;
        config.backend = engine::BackendKind::Headless;
        config.dataDir = folder;
        config.logToStderr = false;
        engine::SceneTable table;
        table.Add("Bench", [](engine::Scene& scene) {
            scene.CreateEntity("Save Data").AddComponent<AccessSaveData>();
        });
        engine = std::make_unique<engine::Engine>(config, std::move(table));
        engine->StartScene("Bench");
        // The benchmarks look up the save component only after this first frame has run.
        engine->RunFrame();
    }
    ~Service() {
        // The engine goes first, while its data folder still exists; the folder is deleted last.
        engine.reset();
        snaptongue::ResetProcessState();
        std::filesystem::remove_all(folder);
    }
    // Searches the scene on each call, so the lookup counts in the measured time. The Bench scene
    // must hold an AccessSaveData.
    AccessSaveData& save() { return *engine->scene().FindObjectOfType<AccessSaveData>(); }
};

void BM_ChangeCycle(benchmark::State& state) {
    Service service;
    for (auto _ : state) service.save().AddStarBank(1);
}
BENCHMARK(BM_ChangeCycle)->Unit(benchmark::kMicrosecond);

void BM_LevelJump(benchmark::State& state) {
    Service service;
    int level = 1;
    // Requests stay within 1 to 100: level starts at 1, so the first request is 2; level 99 gives
    // 100 and level 100 wraps to 1.
    for (auto _ : state) service.save().ResetCutSceneButtonONLY(level++ % 100 + 1);
}
BENCHMARK(BM_LevelJump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
