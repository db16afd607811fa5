// The program as main() runs it: nothing ends in an abort, and a stop signal keeps what the
// run has to say.
#include "app/run_program.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "app/run_game.h"
#include "app/stop_signals.h"

namespace snaptongue::app {
namespace {

namespace fs = std::filesystem;

class RunProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "snaptongue-program-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        SetStopSignal(0);
    }
    void TearDown() override {
        SetStopSignal(0);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        fs::remove_all(folder);
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        boxes.clear();
        return RunProgram(args, out, err, [this](const std::string& title, const std::string& m) {
            boxes.push_back(title + ": " + m);
        });
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> boxes;
};

// Once each a crash: a window that cannot be made, a folder given as the replay, a replay over
// its cap, and a recording whose data folder holds a folder where the save belongs.
TEST_F(RunProgramTest, WhatUsedToCrashEndsWithAMessage) {
    fs::create_directories(folder / "data" / "gamesave.sav");
    std::ofstream(folder / "huge.replay").close();
    fs::resize_file(folder / "huge.replay", (uintmax_t{1} << 30) + 1);  // sparse
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string message;
        bool box;
    } cases[] = {
        {"no window",
         {"--frames", "1", "--data-dir", folder.string()},
         kExitFailure,
         "snaptongue: stopped by an error: SDL_Init failed: nonesuch not available",
         true},
        {"replay is a folder",
         {"--headless", "--replay", folder.string()},
         kExitReplayRefused,
         "snaptongue: cannot read the replay " + folder.string() + ": " + folder.string() +
             " is not a regular file",
         false},
        {"replay too large",
         {"--headless", "--replay", (folder / "huge.replay").string()},
         kExitReplayRefused,
         (folder / "huge.replay").string() + " is larger than the 1 GiB a replay can be",
         false},
        {"data file is a folder",
         {"--headless", "--frames", "5", "--record", (folder / "r.replay").string(), "--data-dir",
          (folder / "data").string()},
         kExitFailure,
         "snaptongue: cannot record the data folder: " + (folder / "data/gamesave.sav").string() +
             " is not a regular file",
         false},
    };
    setenv("SDL_VIDEODRIVER", "nonesuch", 1);  // the window cannot be made
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.args), c.code);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(boxes.size(), c.box ? 1u : 0u);
        if (c.box && !boxes.empty()) {
            EXPECT_NE(boxes[0].find("nonesuch not available"), std::string::npos) << boxes[0];
        }
    }
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(fs::exists(folder / "r.replay"));
}

// The files a run writes are looked at before the first game: a report to a missing folder
// is refused at once, not after every level has been played.
TEST_F(RunProgramTest, OutputsAreCheckedBeforeAnyGame) {
    const std::string nowhere = (folder / "no" / "such").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--headless", "--autoplay", "--levels", "1-100", "--report", nowhere + "/r.csv"},
             {"--headless", "--frames", "5", "--record", nowhere + "/a.replay"},
             {"--headless", "--frames", "5", "--hash-stream", folder.string()}}) {
        SCOPED_TRACE(args.back());
        EXPECT_EQ(Run(args), kExitFailure);
        EXPECT_EQ(out.str(), "") << "nothing was played";
        EXPECT_NE(err.str().find(args.back()), std::string::npos) << err.str();
    }
}

TEST_F(RunProgramTest, TermAndIntAreCaughtAsAStopRequest) {
    CatchStopSignals();
    for (int signal : {SIGTERM, SIGINT}) {
        SetStopSignal(0);
        std::raise(signal);
        EXPECT_EQ(StopSignal(), signal);
    }
}

// A stopped run still prints its summary, and exits with 128 + the signal.
TEST_F(RunProgramTest, AStoppedRunKeepsItsSummary) {
    CatchStopSignals();
    std::raise(SIGTERM);
    EXPECT_EQ(Run({"--headless", "--frames", "100000", "--summary", "--seed", "3"}),
              kExitSignalled + SIGTERM);
    EXPECT_EQ(out.str().rfind("{\"scene\":", 0), 0u) << out.str();
}

// Raises SIGTERM when the report's first level line is printed, as a kill would arrive while
// the second level plays.
class TermAfterFirstLine : public std::stringbuf {
  protected:
    int sync() override {
        if (str().find('\n') != std::string::npos && !raised_) {
            raised_ = true;
            std::raise(SIGTERM);
        }
        return std::stringbuf::sync();
    }

  private:
    bool raised_ = false;
};

TEST_F(RunProgramTest, AStoppedReportWritesTheLevelsPlayed) {
    CatchStopSignals();
    TermAfterFirstLine buffer;
    std::ostream progress(&buffer);
    const std::string report = (folder / "r.csv").string();
    const std::vector<std::string> args = {"--headless", "--autoplay", "--levels",
                                           "1-3",        "--report",   report};
    EXPECT_EQ(RunProgram(args, progress, err, {}), kExitSignalled + SIGTERM);
    std::ifstream in(report);
    std::string header, first, more;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(first.rfind("1,1,", 0), 0u) << first;
    EXPECT_FALSE(std::getline(in, more)) << "level 2 was not played: " << more;
}

}  // namespace
}  // namespace snaptongue::app
