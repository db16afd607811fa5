// Sessions recorded and played again in process: the program as the command line runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "app/build_id.h"
#include "app/replay/replay_file.h"
#include "app/run_game.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"
#include "tests/support/temporary_folder.h"

namespace snaptongue::app {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so two hash files can be compared exactly. A file that
// cannot be opened reads as an empty string rather than failing here.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text is written out before a following Run() opens the file.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test its own folder, where Recording() writes the replay and Replaying() looks for it
// under the same name. The two write their hash streams to different files, so a playback leaves
// the recorded hashes intact for comparison.
class ReplaySession : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = testsupport::MakeTemporaryFolder("snaptongue-replay-test-");
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    // An autoplayed session of level 1, recorded.
    CommandLine Recording(int64_t frames) const {
        CommandLine c;
        c.scene = "Level_Campaign";
        c.headless = true;
        c.autoplay = true;
        c.level = 1;
        c.seed = 4;
        c.frames = frames;
        c.summary = true;
        c.record = folder / "game.replay";
        c.hashStream = folder / "recorded.hashes";
        return c;
    }
    // Sets no scene, level, seed or frame count: a playback has to get them from the replay file.
    // A test that wants to stop early sets frames itself.
    CommandLine Replaying() const {
        CommandLine c;
        c.headless = true;
        c.summary = true;
        c.replay = folder / "game.replay";
        c.hashStream = folder / "replayed.hashes";
        return c;
    }
    // Empties both streams first, so out and err hold the text of the latest run only. A test that
    // compares two runs must copy out.str() before the second one.
    int Run(const CommandLine& c) {
        out.str("");
        err.str("");
        return RunGame(c, out, err);
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReplaySession, ARecordedGamePlaysAgainFrameForFrame) {
    ASSERT_EQ(Run(Recording(400)), kExitOk) << err.str();
    const std::string recorded = out.str();
    EXPECT_NE(recorded.find("\"frames\":400,"), std::string::npos) << recorded;
    const std::string replay = ReadText(folder / "game.replay");
    // The newline in front ties "build" to the start of a line, and the seed line must come
    // straight after it. The 4 is the seed set in Recording().
    EXPECT_NE(replay.find("\nbuild " + std::string(BuildId()) + "\nseed 4\n"), std::string::npos);
    EXPECT_NE(replay.find(" down "), std::string::npos) << "the autoplayer threw:\n" << replay;

    ASSERT_EQ(Run(Replaying()), kExitOk) << err.str();
    // The whole summary has to match, not just the exit code; the hash streams then compare the
    // two runs in finer detail.
    EXPECT_EQ(out.str(), recorded);
    EXPECT_EQ(ReadText(folder / "replayed.hashes"), ReadText(folder / "recorded.hashes"));
}

// The first throw of the recording that eats a bug: its press and release, by event index.
struct KnownHit {
    size_t down = 0;
    size_t up = 0;
};

TEST_F(ReplaySession, AChangedThrowIsReportedAtTheFrameItChanged) {
    ASSERT_EQ(Run(Recording(400)), kExitOk) << err.str();
    const fs::path file = folder / "game.replay";
    const std::string recorded = ReadText(file);
    Replay replay = *ReadReplay(recorded).replay;
    // One state hash for each of the 400 recorded frames. The divergence message below can name a
    // frame only because these are in the file.
    ASSERT_EQ(replay.frameHashes.size(), 400u);

    // Played again up to a second after each release in turn, the first throw after which a
    // bug is eaten: changing it certainly changes the game.
    std::optional<KnownHit> hit;
    // Writing the bound as i + 1 < size keeps the index of the release in range, and an empty
    // event list ends the loop at once instead of wrapping below zero.
    for (size_t i = 0; i + 1 < replay.events.size() && !hit; ++i) {
        if (replay.events[i].kind != ReplayEvent::Kind::Down) continue;
        const size_t up = i + 1;
        // Takes only a press whose very next event is its release. A press followed by a move is
        // passed over.
        if (replay.events[up].kind != ReplayEvent::Kind::Up) continue;
        CommandLine c = Replaying();
        // A release at frame 90, say, plays 150 of the 400 frames. Stopping short of the recorded
        // end still exits with kExitOk, so the assertion below holds for these partial runs.
        c.frames = replay.events[up].frame + 60;
        ASSERT_EQ(Run(c), kExitOk) << err.str();
        // The summary lacks this text as soon as the count is anything but 0. Releases are tried
        // in order, so the first run that shows a kill picks the throw.
        if (out.str().find("\"killed\":0,") == std::string::npos) hit = KnownHit{i, up};
    }
    ASSERT_TRUE(hit) << "no throw of the recording eats a bug:\n" << recorded;
    // Only positions are edited below, so this frame number stays right. The game is expected to
    // differ from the release on, not already from the press.
    const int64_t released = replay.events[hit->up].frame;

    // The same throw, released above the aiming box: no throw at all.
    for (size_t i : {hit->down, hit->up}) replay.events[i].position.y = replay.height - 5.0f;
    // The file now pairs the edited throw with the hashes of the unedited game, which is what
    // makes the playback disagree with its own record.
    WriteText(file, WriteReplay(replay));
    EXPECT_EQ(Run(Replaying()), kExitReplayDiverged);
    EXPECT_NE(err.str().find("the replay went another way at frame " + std::to_string(released) +
                             " of 400: its state hash ends in "),
              std::string::npos)
        << err.str();

    // Without the frame hashes (a version 1 replay) only the end is checked.
    replay.frameHashes.clear();
    // The edited throw is still in the file, so the final state is still wrong, but it is now
    // reported at frame 400 instead of the release frame.
    WriteText(file, WriteReplay(replay));
    EXPECT_EQ(Run(Replaying()), kExitReplayDiverged);
    EXPECT_NE(err.str().find("the replay went another way: at its last frame, 400, the state hash"),
              std::string::npos)
        << err.str();
}

// A player at level 2 who has met every bug (no cards), as the save file or, with the save
// damaged, its backup says.
class ReplayOfASave : public ReplaySession, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplayOfASave, TheSaveTheGameStartedFromTravelsWithIt) {
    const bool damaged = GetParam();
    SaveData record;
    record.current_level = 2;
    record.bug_Tutorial.fill(false);
    PosixSaveFileSystem files;
    SaveStore store((folder / "data").string(), files);
    std::string error;
    // In the damaged case the good record goes to the backup only; the save file itself is then
    // filled with text that is no record.
    ASSERT_TRUE(damaged ? store.WriteBackup(record, error) : store.Write(record, error)) << error;
    if (damaged) WriteText(folder / "data" / SaveStore::kFileName, "not a save record");

    CommandLine c = Recording(300);
    // With no level on the command line, the 2 expected in the summary can come only from the
    // save.
    c.level.reset();
    c.dataDir = folder / "data";
    ASSERT_EQ(Run(c), kExitOk) << err.str();
    const std::string recorded = out.str();
    EXPECT_NE(recorded.find("\"level\":2,"), std::string::npos) << recorded;
    const std::string replay = ReadText(folder / "game.replay");
    // Expected in both cases: a damaged save is carried along too, so that the playback falls back
    // to the backup just as the recorded run did.
    EXPECT_NE(replay.find("\ndata-file gamesave.sav "), std::string::npos);
    // The backup plays a part only when the save is damaged.
    EXPECT_EQ(replay.find("\ndata-file gamesave.sav.bak ") != std::string::npos, damaged);

    fs::remove_all(folder / "data");  // the replay needs nothing but itself
    ASSERT_EQ(Run(Replaying()), kExitOk) << err.str();
    EXPECT_EQ(out.str(), recorded);
}

// Bool() runs the test with false and true; the lambda turns these into readable test names.
INSTANTIATE_TEST_SUITE_P(SaveOrBackup, ReplayOfASave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DamagedSaveAndItsBackup" : "GoodSave";
                         });

TEST_F(ReplaySession, AReplayCutShortIsNotJudged) {
    ASSERT_EQ(Run(Recording(100)), kExitOk) << err.str();
    CommandLine c = Replaying();
    c.frames = 60;
    EXPECT_EQ(Run(c), kExitOk);
    // Compares the whole of err, so the notice must be the only thing printed.
    EXPECT_EQ(err.str(),
              "snaptongue: the replay stopped after 60 of 100 frames; its end was not checked\n");
    EXPECT_NE(out.str().find("\"frames\":60,"), std::string::npos) << out.str();
}

TEST_F(ReplaySession, ReplaysFromAnotherBuildPlayWithAWarningAndBadOnesAreRefused) {
    ASSERT_EQ(Run(Recording(30)), kExitOk) << err.str();
    std::string replay = ReadText(folder / "game.replay");
    // The 6 is the length of "build ", so the index lands on the first character of the id. The
    // replacement below overwrites 16 characters with 16, leaving the rest of the file in place.
    const size_t build = replay.find("build ") + 6;
    replay.replace(build, 16, "0000000000000000");
    WriteText(folder / "game.replay", replay);
    // Only the id was changed, so the events and hashes still fit the running game and the
    // mismatch costs a warning, not the exit code.
    EXPECT_EQ(Run(Replaying()), kExitOk) << err.str();
    EXPECT_NE(err.str().find("warning: " + (folder / "game.replay").string() +
                             " was recorded by build 0000000000000000, this is build " +
                             std::string(BuildId()) + "; it is judged by how it plays"),
              std::string::npos)
        << err.str();

    WriteText(folder / "game.replay", "not a replay\n");
    EXPECT_EQ(Run(Replaying()), kExitReplayRefused);
    EXPECT_NE(err.str().find("game.replay: line 1: not a snaptongue replay"), std::string::npos)
        << err.str();

    fs::remove(folder / "game.replay");
    EXPECT_EQ(Run(Replaying()), kExitReplayRefused);
    EXPECT_NE(err.str().find("cannot read the replay"), std::string::npos) << err.str();
    // A refused replay prints no summary at all.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace snaptongue::app
