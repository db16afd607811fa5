#include "app/run_game.h"

#include "app/summary_line.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/play/play_summary.h"
#include "game/progress/access_save_data.h"

namespace snaptongue::app {

namespace {

engine::EngineConfig ConfigFor(const CommandLine& options) {
    engine::EngineConfig config;
    config.backend =
        options.headless ? engine::BackendKind::Headless : engine::BackendKind::Windowed;
    config.width = options.size.width;
    config.height = options.size.height;
    config.fullscreen = options.fullscreen;
    config.dataDir = options.dataDir;
    if (options.seed) config.seed = *options.seed;
    for (const Screenshot& shot : options.screenshots)
        config.screenshots.push_back({shot.frame, shot.file});
    return config;
}

// The engine's first scene is empty and never runs a frame: a save service placed there sets
// the level that the real first scene reads when it starts.
void SetCurrentLevel(engine::Engine& engine, int level) {
    engine::Scene& scene = engine.scene();
    AccessSaveData* save = nullptr;
    scene.Build(
        [&] { save = &scene.CreateEntity("CommandLineLevel").AddComponent<AccessSaveData>(); });
    save->Start();
    save->SetCurrentLevel(level);
}

}  // namespace

int RunGame(const CommandLine& options, std::ostream& out, std::ostream& err) {
    engine::SceneTable table = content::BuildSceneTable();
    if (!table.Find(options.scene)) {
        err << "snaptongue: unknown scene '" << options.scene << "'; scenes:";
        for (const std::string& name : table.Names()) err << " '" << name << "'";
        err << "\n";
        return kExitUsage;
    }
    engine::Engine engine(ConfigFor(options), std::move(table));
    if (options.level) SetCurrentLevel(engine, *options.level);
    engine.StartScene(options.scene);
    if (options.frames)
        engine.RunFrames(*options.frames);
    else
        engine.Run();
    if (options.summary) {
        const engine::Time& time = engine.time();
        out << SummaryLine(SummarizePlay(engine.scene()), time.frameCount, time.now) << std::endl;
    }
    return kExitOk;
}

}  // namespace snaptongue::app
