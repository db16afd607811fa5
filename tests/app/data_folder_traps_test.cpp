// Whatever stands at the name of one of the game's files (a link to a file outside the data
// folder, a pipe, a file far too large), a game plays through to a won level, the leaderboard
// post and the analytics event at its end without freezing, and nothing outside the folder
// changes. The player's own link at the save is followed, as always.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "app/run_program.h"

namespace snaptongue::app {
namespace {

namespace fs = std::filesystem;

enum class Trap { LinkOut, Pipe, Huge };

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DataFolderTraps : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "snaptongue-traps-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Level 0 is won at once: the save, its backup, the preferences, the service settings, the
    // log, the analytics event and the leaderboard post are all read or written.
    int PlayLevelZero(const fs::path& data) {
        std::ostringstream out, err;
        const std::vector<std::string> args = {"--headless", "--frames",   "120",        "--level",
                                               "0",          "--data-dir", data.string()};
        return RunProgram(args, out, err, [](const std::string&, const std::string&) {});
    }

    fs::path folder;
};

TEST_F(DataFolderTraps, NoFileNameLeadsOutFreezesOrSwampsTheGame) {
    // Each trap stays where it was put, except a temporary name's, which the next write clears
    // (without following it), and a save too large to be one, which is kept aside.
    struct Case {
        const char* file;
        Trap trap;
        const char* said;              // in the log, when the log is not the trap
        const char* keptAs = nullptr;  // where the trap is afterwards: `file` unless set
    } cases[] = {
        {"gamesave.sav.bak", Trap::LinkOut, "gamesave.sav.bak is a symbolic link"},
        {"gamesave.sav.new", Trap::LinkOut, "", ""},
        {"snaptongue.log", Trap::LinkOut, ""},
        {"prefs.txt", Trap::LinkOut, "prefs.txt is a symbolic link"},
        {"prefs.txt.new", Trap::LinkOut, "", ""},
        {"analytics.jsonl", Trap::LinkOut, "analytics.jsonl is a symbolic link"},
        {"leaderboard_posts.jsonl", Trap::LinkOut, "leaderboard_posts.jsonl is a symbolic link"},
        {"gamesave.sav", Trap::Pipe, "gamesave.sav is not a regular file"},
        {"gamesave.sav.bak", Trap::Pipe, "gamesave.sav.bak is not a regular file"},
        {"snaptongue.log", Trap::Pipe, ""},
        {"prefs.txt", Trap::Pipe, "prefs.txt is not a regular file"},
        {"services.cfg", Trap::Pipe, "services.cfg is not a regular file"},
        {"analytics.jsonl", Trap::Pipe, "analytics.jsonl is not a regular file"},
        {"leaderboard_posts.jsonl", Trap::Pipe, "leaderboard_posts.jsonl is not a regular file"},
        {"prefs.txt", Trap::Huge, "larger than the 64 KiB a preferences file can be"},
        {"services.cfg", Trap::Huge, "larger than the 16 KiB a settings file can be"},
        {"gamesave.sav", Trap::Huge, "larger than the 64 KiB a save file can be",
         "gamesave.sav.damaged-1"},
    };
    const fs::path outside = folder / "outside.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(static_cast<int>(c.trap)));
        const fs::path data = folder / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(outside) << "the player's own file\n";
        const fs::path at = data / c.file;
        switch (c.trap) {
            case Trap::LinkOut:
                fs::create_symlink(outside, at);
                break;
            case Trap::Pipe:
                ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
                break;
            case Trap::Huge:
                std::ofstream(at).close();
                fs::resize_file(at, uintmax_t{2} << 30);  // sparse: no disk is used
                break;
        }
        EXPECT_EQ(PlayLevelZero(data), kExitOk);
        EXPECT_EQ(Text(outside), "the player's own file\n");
        const fs::path kept = c.keptAs && *c.keptAs ? data / c.keptAs : at;
        const fs::file_status after = fs::symlink_status(kept);
        if (c.keptAs && !*c.keptAs) {
            EXPECT_TRUE(!fs::is_symlink(after) && !fs::exists(after));
        } else if (c.trap == Trap::Pipe) {
            EXPECT_TRUE(fs::is_fifo(after));
        } else if (c.trap == Trap::LinkOut) {
            EXPECT_TRUE(fs::is_symlink(after));
        } else {
            EXPECT_EQ(fs::file_size(kept), uintmax_t{2} << 30);
        }
        if (*c.said) {
            EXPECT_NE(Text(data / "snaptongue.log").find(c.said), std::string::npos);
        }
    }
}

// The save is the player's to place: through a link, the file it leads to holds the progress.
TEST_F(DataFolderTraps, TheSaveFollowsThePlayersOwnLink) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    fs::create_symlink(folder / "elsewhere.sav", data / "gamesave.sav");
    EXPECT_EQ(PlayLevelZero(data), kExitOk);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(data / "gamesave.sav")));
    EXPECT_GT(fs::file_size(folder / "elsewhere.sav"), 0u);
}

}  // namespace
}  // namespace snaptongue::app
