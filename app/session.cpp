/*
 * Plays one session from plan to result. A replay's data files are unpacked into a temporary
 * folder, the engine is built on the adjusted config, a recording's header and data files are
 * taken, the save is given its level, and then the first scene starts. Each pass of the frame loop
 * queues replay events and lets the bot act before the engine's frame, then records, hashes and
 * compares after it. The order before the first scene matters: the data files must be copied
 * before this session's progress and play can change them.
 */
#include "app/session.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <system_error>

#include "app/autoplay/autoplayer.h"
#include "app/boards_session.h"
#include "app/build_id.h"
#include "app/replay/data_snapshot.h"
#include "app/replay/replay_input.h"
#include "app/stop_signals.h"
#include "app/summary_line.h"
#include "content/scene_table.h"
#include "engine/core/data_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "game/flow/scene_names.h"
#include "game/process_state.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_codec.h"
#include "game/save/save_store.h"

namespace snaptongue::app {
namespace {

namespace fs = std::filesystem;

// A fresh folder holding a replay's data files; removed with the object.
class ReplayFolder {
  public:
    // mkdtemp fills in the X's of the pattern in place, hence the writable string. When it fails,
    // path_ stays empty; when a file cannot be written, failed_ is set and the folder is still
    // removed later. The caller learns of both through ok().
    explicit ReplayFolder(const std::vector<DataFile>& files) {
        std::string pattern = (fs::temp_directory_path() / "snaptongue-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        for (const DataFile& file : files) {
            std::ofstream out(path_ / file.name, std::ios::binary);
            // The flush brings out write errors that would otherwise stay hidden in the stream's
            // buffer.
            if (!(out << file.bytes) || !out.flush()) failed_ = true;
        }
    }
    ~ReplayFolder() {
        std::error_code ec;
        // The error_code form reports failure without a filesystem exception, which must not leave
        // a destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // Two copies would both own the folder, and the first one destroyed would delete it under the
    // other.
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;
    const fs::path& path() const { return path_; }
    bool ok() const { return !path_.empty() && !failed_; }

  private:
    fs::path path_;
    bool failed_ = false;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plan's config is copied and then overridden, so a replay's seed, size, frame time and data
// folder win over those of the command line. replayFolder is read only when there is a replay.
engine::EngineConfig ConfigOf(const SessionPlan& plan, const fs::path& replayFolder) {
    engine::EngineConfig config = plan.config;
    // Recorded and replayed frames all take the fixed frame time, in a window too, so the
    // game's course depends on the input alone.
    if (plan.record || plan.replay) config.fixedTimeWindowed = true;
    if (plan.record || plan.replay || plan.autoplay) config.pauseWhenAway = false;
    if (const Replay* replay = plan.replay) {
        config.seed = replay->seed;
        config.width = replay->width;
        config.height = replay->height;
        config.fixedDeltaTime = replay->frameTime;
        config.dataDir = replayFolder;
    }
    return config;
}

}  // namespace

// The engine's first scene is empty and never runs a frame: a save service placed there sets
// the level (and the star bank) that the real first scene reads when it starts.
void SetProgress(engine::Engine& engine, std::optional<int> level, std::optional<int> starBank) {
    engine::Scene& scene = engine.scene();
    AccessSaveData* save = nullptr;
    scene.Build(
        [&] { save = &scene.CreateEntity("CommandLineLevel").AddComponent<AccessSaveData>(); });
    // Called by hand because no frame runs here to start the component, and before the setters use
    // it.
    save->Start();
    if (level) save->SetCurrentLevel(*level);
    // AddStarBank takes a difference: with 12 stars banked and 50 wanted it gets 38, with 5 wanted
    // it gets -7.
    if (starBank) save->AddStarBank(*starBank - save->GetStarBank());
}

bool IsDecided(const PlaySummary& play) {
    return play.state == "won" || play.state == "lost";
}

// Two failures return before any frame: no replay folder, and no data snapshot. In the second,
// result.recorded is already set but incomplete, so check error before using it.
SessionResult RunSession(const SessionPlan& plan) {
    SessionResult result;
    // What outlives a scene in the game is per process: each session starts as a new process.
    ResetProcessState();
    // Taken before the replay folder and the engine are made, so the first frame's time includes
    // both.
    const auto start = std::chrono::steady_clock::now();
    // Declared before the engine and so destroyed after it: the data folder outlasts the engine
    // that uses it.
    std::optional<ReplayFolder> replayFolder;
    if (plan.replay) {
        replayFolder.emplace(plan.replay->dataFiles);
        if (!replayFolder->ok()) {
            result.error = "cannot make a data folder for the replay";
            return result;
        }
    }
    engine::Engine engine(ConfigOf(plan, replayFolder ? replayFolder->path() : fs::path()),
                          content::BuildSceneTable());

    if (plan.record) {
        Replay& r = result.recorded.emplace();
        r.buildId = std::string(BuildId());
        // Read from the engine before any scene can reseed it; the session's result reads the seed
        // again at the end.
        r.seed = engine.Seed();
        r.scene = plan.scene;
        r.level = plan.level;
        r.width = static_cast<int>(engine.ScreenSize().x);
        r.height = static_cast<int>(engine.ScreenSize().y);
        r.frameTime = engine.config().fixedDeltaTime;
        std::optional<std::vector<DataFile>> files =
            SnapshotDataFolder(engine.dataPath(), result.error);
        if (!files) return result;
        r.dataFiles = std::move(*files);
    }
    // A replay plays as it was recorded, offline.
    const std::unique_ptr<BoardsSession> boards =
        plan.replay ? nullptr : BoardsSession::Start(engine);
    // A replay's level counts even when it has none: plan.level is then ignored.
    const std::optional<int> level = plan.replay ? plan.replay->level : plan.level;
    if (level || plan.starBank) SetProgress(engine, level, plan.starBank);
    engine.StartScene(plan.replay ? plan.replay->scene : plan.scene);

    std::unique_ptr<Autoplayer> bot = plan.autoplay ? std::make_unique<Autoplayer>() : nullptr;
    InputRecorder recorder;
    // Both spans point into plan.replay, which must stay alive until the session returns. pending
    // shrinks to the events not yet queued.
    std::span<const ReplayEvent> pending;
    std::span<const uint32_t> expectedHashes;
    if (plan.replay) {
        pending = plan.replay->events;
        expectedHashes = plan.replay->frameHashes;
    }
    std::optional<int64_t> frames = plan.frames;
    // The shorter length wins: for a replay of 300 frames, a limit of 500 plays 300, a limit of
    // 100 plays 100, and no limit plays 300.
    if (plan.replay) frames = std::min(frames.value_or(plan.replay->frames), plan.replay->frames);
    std::ofstream hashes;
    if (!plan.hashStream.empty()) {
        hashes.open(plan.hashStream);
        // The frames are still played; the error is reported with the result.
        if (!hashes) result.error = "cannot write the hash stream " + plan.hashStream.string();
    }
    // Started in a game, a headless bot ends with it; started on the menus it plays on.
    const bool stopWhenDecided =
        plan.autoplay && engine.IsHeadless() && scene::IsPlayScene(plan.scene);
    const engine::Vec2 screen = engine.ScreenSize();
    bool resizeReported = false;

    while (!engine.QuitRequested() && !StopSignal()) {
        // The number, counted from 1, of the frame about to run. With a limit of 1, frame 1 runs
        // and the loop ends when next is 2.
        const int64_t next = engine.time().frameCount + 1;
        if (frames && next > *frames) break;
        // Only for runs without a frame limit; with one, the check above ends the loop.
        if (stopWhenDecided && !frames && engine.time().now >= kAutoplayGameSecondsLimit) {
            engine.log().Warning("Autoplay gave up: the level is not decided after " +
                                 std::to_string(static_cast<int>(kAutoplayGameSecondsLimit)) +
                                 " game seconds");
            break;
        }
        // Input must be queued before RunFrame to reach this frame.
        pending = QueueEventsOfFrame(next, pending, engine.input());
        if (bot) {
            bot->BeforeFrame(engine);
            // It has just seen the frame that decided the level: the game is over.
            if (stopWhenDecided && bot->SawLevelDecided()) break;
        }
        engine.RunFrame();
        if (next == 1) {
            // The start (engine, window, scene) apart from the frames' own pace. The wall
            // clock's time lets a bench measure from before the process started.
            result.firstFrameSeconds = SecondsSince(start);
            const auto shown = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            char ms[96];
            std::snprintf(ms, sizeof ms, "First frame after %.1f ms (wall clock %lld us)",
                          result.firstFrameSeconds * 1000, static_cast<long long>(shown.count()));
            engine.log().Info(ms);
        }
        if (boards) boards->AfterFrame();
        if (plan.record) recorder.AfterFrame(next, engine.input());
        if (plan.record && !resizeReported && !(engine.ScreenSize() == screen)) {
            resizeReported = true;
            engine.log().Warning(
                "The window changed size during the recording: its replay will "
                "not play the same game");
        }
        // The state is summarized only when something below needs it. The stop comes last, so the
        // deciding frame is also written, recorded and compared.
        if (hashes.is_open() || plan.record || !expectedHashes.empty() || plan.stopAtDecision) {
            const PlaySummary now = SummarizePlay(engine.scene());
            const uint64_t hash = now.hash;
            if (hashes.is_open()) hashes << next << ' ' << HashHex(hash) << '\n';
            if (plan.record) result.recorded->frameHashes.push_back(FrameHash(hash));
            // Frame n has its hash at index n - 1. With 3 recorded hashes, frame 3 is compared
            // with index 2 and frame 4 with nothing. Once a difference is found, later ones are
            // not looked for.
            if (!result.firstDifference && next <= static_cast<int64_t>(expectedHashes.size()) &&
                FrameHash(hash) != expectedHashes[next - 1])
                result.firstDifference = {next, FrameHash(hash), expectedHashes[next - 1]};
            if (plan.stopAtDecision && (result.firstDifference || IsDecided(now))) break;
        }
    }
    result.wallSeconds = SecondsSince(start);
    // Summarized again because the loop may have skipped it, or run no frame at all.
    result.play = SummarizePlay(engine.scene());
    if (bot) result.autoplay = bot->Record();
    result.frames = engine.time().frameCount;
    result.seconds = engine.time().now;
    result.seed = engine.Seed();
    char speed[128];
    std::snprintf(speed, sizeof speed,
                  "Played %lld frames: %.3f game seconds in %.3f wall seconds after the first",
                  static_cast<long long>(result.frames), result.seconds,
                  result.wallSeconds - result.firstFrameSeconds);
    engine.log().Info(speed);
    if (result.recorded) {
        // Filled in after the loop, so a recording stopped early describes just the frames that
        // ran.
        result.recorded->events = recorder.Events();
        result.recorded->frames = result.frames;
        result.recorded->finalHash = result.play.hash;
    }
    // Flushing shows late write errors; an error already set is kept.
    if (hashes.is_open() && !hashes.flush() && result.error.empty())
        result.error = "cannot write the hash stream " + plan.hashStream.string();
    return result;
}

}  // namespace snaptongue::app
