// The save-file tool's commands, run as functions.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save/save_codec.h"
#include "tests/save/save_test_support.h"
#include "tools/save_tool/save_tool_commands.h"

namespace snaptongue {
namespace {

using testing::FixturePath;
using testing::ReadFixtureBytes;
using testing::ReadFixtureText;
using testing::ScopedTimeZone;

// What one run of the tool leaves behind: its exit code and the two output streams, kept apart
// because the tests also check which of the two a message went to.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Calls the tool in this process with its streams replaced by strings. The first argument is the
// command itself; no program name comes before it.
ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunSaveTool(args, out, err);
    return {code, out.str(), err.str()};
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "savetool-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place and creates the folder, so it
        // needs the string's own writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    // remove_all deletes symbolic links themselves and does not follow them, so the links made in
    // these tests cannot lead it out of the folder.
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            names.push_back(e.path().filename().string());
        }
        // directory_iterator gives names in no fixed order; sorting lets a test compare the whole
        // list with a literal one written in alphabetical order.
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty vector, so callers compare with bytes that are
// known not to be empty or check the exit code first.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // tool sees the whole text in the next one. An existing file is truncated.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SaveTool, DumpGivesTheFixturesJson) {
    ScopedTimeZone zone("Europe/Berlin");
    for (const char* stem : {"fresh", "utc-stamp", "kindless-stamp", "negative-values"}) {
        const ToolRun r = Tool({"dump", FixturePath(std::string(stem) + ".sav")});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, ReadFixtureText(std::string(stem) + ".json")) << stem;
        EXPECT_EQ(r.err, "");
    }
}

// The raw value's first hex digit 8 is binary 1000, so the two bits above the low 62 are 10, shown
// as Local. A tick is 100 ns: ticks minus utcTicks is 36,000,000,000, the 3600 seconds of Berlin's
// winter offset. The zone must be set before the tool runs, or the offset would be the machine's.
TEST(SaveTool, DumpShowsALocalStampByTheGamesConvention) {
    ScopedTimeZone zone("Europe/Berlin");
    const ToolRun r = Tool({"dump", FixturePath("progress.sav")});
    ASSERT_EQ(r.code, 0) << r.err;
    // The low 62 bits are UTC ticks: 18:30:15Z, 19:30:15 in Berlin.
    EXPECT_NE(r.out.find("{\"kind\": \"Local\", \"ticks\": 639335646151234567, \"raw\": "
                         "\"0x88DF60599F526C07\", \"utcTicks\": 639335610151234567, \"iso\": "
                         "\"2026-12-22T19:30:15.1234567+01:00\"}"),
              std::string::npos)
        << r.out;
}

TEST(SaveTool, Check) {
    for (const std::string& stem : testing::ValidFixtureStems()) {
        const ToolRun r = Tool({"check", FixturePath(stem + ".sav")});
        EXPECT_EQ(r.code, 0) << stem << ": " << r.out << r.err;
        EXPECT_NE(r.out.find("a valid save file"), std::string::npos);
    }
    const ToolRun bad = Tool({"check", FixturePath("short-arrays.sav")});
    // Code 2 means the file was read and its content refused, and check gives that verdict on the
    // normal output. Code 1, below, means the file could not be opened, which goes to the error
    // stream.
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("short-arrays.sav: not a valid save file: at offset 638: member "
                           "'stars_per_level' has 500 elements"),
              std::string::npos)
        << bad.out;
    const ToolRun missing = Tool({"check", "/nonexistent/gamesave.sav"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot open /nonexistent/gamesave.sav"), std::string::npos);
}

TEST(SaveTool, CheckAndDumpRefuseLargeAndEmptyFiles) {
    TempDir dir;
    WriteText(dir / "empty.sav", "");
    // Ten bytes past the limit. The refusal names offset 65536, where the allowed size ends, and
    // so blames the size and not the x's.
    WriteText(dir / "large.sav", std::string(kMaxSaveFileBytes + 10, 'x'));
    const ToolRun empty = Tool({"check", dir / "empty.sav"});
    EXPECT_EQ(empty.code, 2);
    EXPECT_NE(empty.out.find("at offset 0: the input is empty"), std::string::npos) << empty.out;
    const ToolRun large = Tool({"dump", dir / "large.sav"});
    EXPECT_EQ(large.code, 2);
    EXPECT_NE(large.err.find("at offset 65536: the file is larger than"), std::string::npos)
        << large.err;
    // dump reports a refusal on the error stream, unlike check, so output redirected into a file
    // holds no half-made JSON.
    EXPECT_EQ(large.out, "");
}

TEST(SaveTool, WriteGivesTheFixturesBytes) {
    ScopedTimeZone zone("Europe/Berlin");
    TempDir dir;
    for (const char* stem :
         {"fresh", "progress", "utc-stamp", "kindless-stamp", "negative-values"}) {
        const std::string out = dir / (std::string(stem) + ".sav");
        const ToolRun r = Tool({"write", FixturePath(std::string(stem) + ".json"), out});
        ASSERT_EQ(r.code, 0) << r.err;
        // Compares every byte with the fixture, so a change in the encoding shows even if the
        // result would still decode to the same record.
        EXPECT_EQ(FileBytes(out), ReadFixtureBytes(std::string(stem) + ".sav")) << stem;
    }
    // The library name is part of the file's bytes, so this fixture is matched only when its own
    // name is passed; the loop above relies on the tool's default.
    const ToolRun old = Tool({"write", "--library",
                              "OldBuild, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                              FixturePath("old-library.json"), dir / "old.sav"});
    ASSERT_EQ(old.code, 0) << old.err;
    EXPECT_EQ(FileBytes(dir / "old.sav"), ReadFixtureBytes("old-library.sav"));
}

TEST(SaveTool, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string target = dir / "gamesave.sav";
    ASSERT_EQ(Tool({"write", FixturePath("fresh.json"), target}).code, 0);
    const std::vector<uint8_t> before = FileBytes(target);
    // Valid JSON with only one member: the refusal comes from the record being incomplete, not
    // from a syntax error.
    WriteText(dir / "bad.json", "{\"highScore\": 0}");
    const ToolRun bad = Tool({"write", dir / "bad.json", target});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("member \"highestHangryWave\" is missing"), std::string::npos)
        << bad.err;
    const ToolRun shortArrays = Tool({"write", FixturePath("short-arrays.json"), target});
    EXPECT_EQ(shortArrays.code, 1);
    EXPECT_EQ(FileBytes(target), before);
    // The exact list shows that neither failed write left an extra file behind; bad.json is there
    // because the test put it there.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"bad.json", "gamesave.sav"}));
    // A folder that does not exist: nothing written, exit 1.
    const ToolRun nowhere = Tool({"write", FixturePath("fresh.json"), dir / "no/such/folder.sav"});
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.err.find("cannot create"), std::string::npos) << nowhere.err;
}

TEST(SaveTool, WriteReplacesAFileWholeAndAtomically) {
    TempDir dir;
    const std::string target = dir / "gamesave.sav";
    // Had the record been written over these bytes without cutting the file, a tail of x's would
    // remain and the comparison below would fail.
    WriteText(target, std::string(20000, 'x'));  // longer than a record
    ASSERT_EQ(Tool({"write", FixturePath("progress.json"), target}).code, 0);
    EXPECT_EQ(FileBytes(target), ReadFixtureBytes("progress.sav"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"gamesave.sav"});
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask keeps only the permission bits. A file from mkstemp starts as 0600, so a temporary
    // moved into place with such a mode would fail here.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// What `write` cannot make into a file that `check` takes, it refuses, writing nothing.
TEST(SaveTool, WriteRefusesALibraryNameItCannotWriteValidly) {
    TempDir dir;
    const std::string target = dir / "gamesave.sav";
    struct Case {
        const char* name;
        std::string library;
        const char* reason;
    } cases[] = {
        {"60,000 characters", std::string(60000, 'a'), "more than the 65536 a save file may have"},
        {"invalid UTF-8", "Snap\xff\xfetongue", "UTF-8"},
    };
    // The 60,000 letters alone are below 65536, so the first refusal must come from the encoded
    // size of the whole file. The bytes ff and fe occur in no valid UTF-8 text, which makes the
    // second name fail whatever its length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r =
            Tool({"write", "--library", c.library, FixturePath("fresh.json"), target});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("the library name cannot be written as a valid save file"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // The target never existed in this loop, so an empty folder rules out both a partial save
        // and a temporary.
        EXPECT_TRUE(dir.Entries().empty());
    }
    // The longest name that fits is written, and checks.
    std::string longest(kMaxSaveFileBytes - EncodedSaveSize(""), 'a');
    while (EncodedSaveSize(longest) > kMaxSaveFileBytes) longest.pop_back();
    // The first guess for the length subtracts only the size of a file with an empty name. The
    // loop then drops letters until whatever else a long name adds fits too, which puts the case
    // right at the limit.
    ASSERT_EQ(Tool({"write", "--library", longest, FixturePath("fresh.json"), target}).code, 0);
    EXPECT_EQ(Tool({"check", target}).code, 0);
}

// A link is followed: the file it leads to is replaced and the link stays a link. A folder, a
// pipe or a device node at the name (or where a link leads) is refused and left as it is.
TEST(SaveTool, WriteReplacesOnlyRegularFiles) {
    TempDir dir;
    const std::string real = dir / "real.sav";
    WriteText(real, "old");
    std::filesystem::create_symlink(real, dir / "link.sav");
    ASSERT_EQ(Tool({"write", FixturePath("fresh.json"), dir / "link.sav"}).code, 0);
    // is_symlink looks at the link itself. Had the new file been moved over the link's name, this
    // would be false and real.sav would still say "old".
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.sav"));
    EXPECT_EQ(FileBytes(real), ReadFixtureBytes("fresh.sav"));

    std::filesystem::create_directory(dir / "folder.sav");
    // No process reads from this pipe, so an ordinary blocking open for writing would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "pipe.sav", dir / "link-to-pipe.sav");
    std::vector<std::string> targets = {dir / "folder.sav", dir / "pipe.sav",
                                        dir / "link-to-pipe.sav"};
    // A device node of its own (the null device's numbers), where this user may make one.
    const bool device = mknod((dir / "device.sav").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    // Making a device node usually needs privileges; without them this target is left out and the
    // others still run.
    if (device) targets.push_back(dir / "device.sav");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const ToolRun r = Tool({"write", FixturePath("fresh.json"), target});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("is not a regular file; it is left as it is"), std::string::npos)
            << r.err;
    }
    // The kind of each node is checked again because a file renamed over the pipe or device would
    // have turned it into a regular one.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.sav"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.sav"));
    if (device) {
        EXPECT_TRUE(std::filesystem::is_character_file(dir / "device.sav"));
    }
    // The full list depends on whether the device could be made, so only names containing .new are
    // ruled out.
    for (const std::string& name : dir.Entries())
        EXPECT_EQ(name.find(".new"), std::string::npos) << name;
}

// `check` and `dump` of a folder or a pipe say what it is, at once (a pipe is not waited on).
TEST(SaveTool, CheckAndDumpSayWhenTheNameIsNoFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const char* command : {"check", "dump"}) {
        for (const char* name : {"folder", "pipe"}) {
            const ToolRun r = Tool({command, dir / name});
            // Code 1, not 2: nothing was read that could be judged as a save file.
            EXPECT_EQ(r.code, 1) << command << ' ' << name;
            EXPECT_NE(r.err.find(dir / name + " is not a regular file"), std::string::npos)
                << r.err;
            // A folder or pipe must not be reported as a file over the size limit.
            EXPECT_EQ(r.err.find("larger than"), std::string::npos) << r.err;
        }
    }
}

TEST(SaveTool, Usage) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"dump"},
                                               {"dump", "a", "b"},
                                               {"check"},
                                               {"write", "x.json"},
                                               {"write", "--library", "x.json", "y.sav"}}) {
        // The last case fails because --library takes x.json as its value, which leaves one path
        // where write needs two.
        const ToolRun r = Tool(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("usage: snaptongue-save"), std::string::npos);
    }
    const ToolRun help = Tool({"help"});
    EXPECT_EQ(help.code, 0);
    // Help that was asked for goes to the normal output with code 0; the same text after a wrong
    // call goes to the error stream with code 1.
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace snaptongue
