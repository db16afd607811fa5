#include "app/run_game.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/autoplay/campaign_report.h"
#include "app/build_id.h"
#include "app/replay/replay_file.h"
#include "app/session.h"
#include "app/stop_signals.h"
#include "app/summary_line.h"
#include "content/scene_table.h"
#include "engine/core/data_file.h"

namespace snaptongue::app {

namespace {

engine::EngineConfig ConfigFor(const CommandLine& options) {
    engine::EngineConfig config;
    config.backend =
        options.headless ? engine::BackendKind::Headless : engine::BackendKind::Windowed;
    config.width = options.size.width;
    config.height = options.size.height;
    config.fullscreen = options.fullscreen;
    if (options.maxFps) {
        config.maxFramesPerSecond = *options.maxFps;
        config.vsync = *options.maxFps > 0;
    }
    config.fixedTimeWindowed = options.fixedTime;
    // A run that sets the window, takes pictures or plays a recording keeps to its own size.
    config.rememberWindow = !options.headless && !options.windowGiven && !options.fullscreen &&
                            options.screenshots.empty() && options.record.empty() &&
                            options.replay.empty();
    config.dataDir = options.dataDir;
    config.stderrLogLevel = options.logLevel;
    config.logFile = true;
    if (options.seed) config.seed = *options.seed;
    for (const Screenshot& shot : options.screenshots)
        config.screenshots.push_back({shot.frame, shot.file});
    return config;
}

// Far more than a day of play with its data files.
constexpr std::size_t kMaxReplayBytes = std::size_t{1} << 30;

// The replay in `file`, refused when it cannot be read (a folder or a pipe is no replay).
std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::ostream& err) {
    const engine::FileRead bytes = engine::ReadFileCapped(file, kMaxReplayBytes, "a replay");
    if (!bytes.Ok()) {
        err << "snaptongue: cannot read the replay " << file.string() << ": " << bytes.error
            << "\n";
        return std::nullopt;
    }
    ReplayReadResult read = ReadReplay(bytes.bytes);
    if (!read.replay) {
        err << "snaptongue: " << file.string() << ": " << read.error << "\n";
        return std::nullopt;
    }
    // Judged by how it plays, not by the sources: another build may well play it the same way.
    if (read.replay->buildId != BuildId())
        err << "snaptongue: warning: " << file.string() << " was recorded by build "
            << read.replay->buildId << ", this is build " << BuildId()
            << "; it is judged by how it plays\n";
    return read.replay;
}

// A file the run will write, looked at before any game is played: its folder must be there,
// and the name must not be a folder. Empty when it looks writable.
std::string CheckOutput(const char* option, const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::error_code ec;
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (std::filesystem::is_directory(file, ec))
        return std::string(option) + " " + file.string() + " is a folder";
    if (!std::filesystem::is_directory(folder, ec))
        return std::string(option) + " " + file.string() + ": there is no folder " +
               folder.string();
    return {};
}

std::string CheckOutputs(const CommandLine& options) {
    for (const auto& [option, file] :
         {std::pair{"--record", options.record}, std::pair{"--hash-stream", options.hashStream},
          std::pair{"--report", options.report}}) {
        if (std::string problem = CheckOutput(option, file); !problem.empty()) return problem;
    }
    return {};
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    return out << text && out.flush();
}

// A replay passes when its game goes as recorded: every frame with the state recorded for it
// (when the replay has frame hashes), and the same number of frames ending in the same state.
// One stopped early (--frames, a closed window) has no end to check.
int CheckReplay(const Replay& replay, const SessionResult& result, std::ostream& err) {
    if (const std::optional<FrameDifference>& d = result.firstDifference) {
        char hashes[96];
        std::snprintf(hashes, sizeof hashes, "its state hash ends in %08x, recorded %08x",
                      d->played, d->recorded);
        err << "snaptongue: the replay went another way at frame " << d->frame << " of "
            << replay.frames << ": " << hashes << "\n";
        return kExitReplayDiverged;
    }
    if (result.frames < replay.frames) {
        err << "snaptongue: the replay stopped after " << result.frames << " of " << replay.frames
            << " frames; its end was not checked\n";
        return kExitOk;
    }
    if (result.play.hash == replay.finalHash) return kExitOk;
    err << "snaptongue: the replay went another way: at its last frame, " << result.frames
        << ", the state hash is " << HashHex(result.play.hash) << ", recorded "
        << HashHex(replay.finalHash);
    if (replay.frameHashes.empty())
        err << " (it has no frame hashes: compare --hash-stream files to find the first frame "
               "that differs)";
    err << "\n";
    return kExitReplayDiverged;
}

}  // namespace

int RunGame(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (!options.redrawReport.empty()) return RedrawReport(options.redrawReport, out, err);
    std::optional<Replay> replay;
    if (!options.replay.empty()) {
        replay = LoadReplay(options.replay, err);
        if (!replay) return kExitReplayRefused;
    }
    const std::string scene = replay ? replay->scene : StartingScene(options);
    const engine::SceneTable table = content::BuildSceneTable();
    if (!table.Find(scene)) {
        err << "snaptongue: unknown scene '" << scene << "'; scenes:";
        for (const std::string& name : table.Names()) err << " '" << name << "'";
        err << "\n";
        return replay ? kExitReplayRefused : kExitUsage;
    }
    if (std::string problem = CheckOutputs(options); !problem.empty()) {
        err << "snaptongue: " << problem << "\n";
        return kExitFailure;
    }
    if (!options.report.empty()) return RunCampaignReport(options, out, err);

    SessionPlan plan;
    plan.config = ConfigFor(options);
    plan.scene = scene;
    plan.level = options.level;
    plan.frames = options.frames;
    plan.autoplay = options.autoplay;
    plan.replay = replay ? &*replay : nullptr;
    plan.record = !options.record.empty();
    plan.hashStream = options.hashStream;
    const SessionResult result = RunSession(plan);
    if (!result.error.empty()) {
        err << "snaptongue: " << result.error << "\n";
        return kExitFailure;
    }
    if (options.summary)
        out << SummaryLine(result.play, result.frames, result.seconds) << std::endl;
    if (result.recorded && !WriteFile(options.record, WriteReplay(*result.recorded))) {
        err << "snaptongue: cannot write the replay " << options.record.string() << "\n";
        return kExitFailure;
    }
    if (const int signal = StopSignal()) return kExitSignalled + signal;
    return replay ? CheckReplay(*replay, result, err) : kExitOk;
}

}  // namespace snaptongue::app
