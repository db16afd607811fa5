// Stored preferences: kept across runs, written atomically, a damaged file read as empty.
#include "engine/core/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/headless_game.h"

namespace {

// Gives each test a folder of its own and a log whose entries can be counted. Tests that go
// through several cases clear the log before each, so the counts belong to one case.
struct PrefsTest : ::testing::Test {
    std::filesystem::path dir = MakeDir();
    engine::Log log{false};

    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the pointer it returns
    // leads into that buffer. The path is built from it before pattern goes out of scope.
    static std::filesystem::path MakeDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    ~PrefsTest() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a Prefs reads it.
    void WriteFile(const std::string& text) { std::ofstream(dir / "prefs.txt") << text; }
};

TEST_F(PrefsTest, ValuesSurviveANewInstanceAndMissingKeysReadAsTheDefault) {
    {
        engine::Prefs prefs(dir, log);
        EXPECT_FALSE(prefs.HasKey("music"));
        EXPECT_EQ(prefs.GetInt("music"), 0);
        EXPECT_EQ(prefs.GetInt("music", 1), 1);
        prefs.SetInt("music", 1);
        // INT32_MIN is spelled as a subtraction because 2147483648 does not fit an int literal.
        // The key also holds a space, which has to survive the file.
        prefs.SetInt("volume level", -2147483647 - 1);
    }
    engine::Prefs again(dir, log);
    EXPECT_TRUE(again.HasKey("music"));
    EXPECT_EQ(again.GetInt("music"), 1);
    EXPECT_EQ(again.GetInt("volume level"), INT32_MIN);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.new"));
    again.DeleteKey("music");
    // The instance that deleted the key is still alive here, so the change must have reached the
    // file at once, not on destruction.
    EXPECT_FALSE(engine::Prefs(dir, log).HasKey("music"));
}

// A link put at the temporary name is not followed: the file it leads to stays as it was. A
// preferences name that a folder has taken is said once and left alone, with no temporary file.
TEST_F(PrefsTest, AWriteFollowsNoLinkAndAFailedOneLeavesNoTemporaryFile) {
    // It sits beside the test's folder, not inside it, so neither remove_all here nor the
    // fixture's destructor clears it; the link case removes it by hand.
    const auto outside = dir.parent_path() / (dir.filename().string() + "-outside");
    for (const char* cause : {"link at the temporary name", "folder in the way"}) {
        SCOPED_TRACE(cause);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        const bool link = std::string(cause) == "link at the temporary name";
        if (link) {
            std::ofstream(outside) << "keep me";
            std::filesystem::create_symlink(outside, dir / "prefs.txt.new");
        } else {
            std::filesystem::create_directory(dir / "prefs.txt");
        }
        log.Clear();
        engine::Prefs prefs(dir, log);
        prefs.SetInt("music", 1);
        // symlink_status looks at the link itself. A plain exists on the path would follow the
        // link, and could miss one that leads nowhere.
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.txt.new")));
        if (link) {
            EXPECT_TRUE(log.Entries().empty());
            // A fresh instance reads the value back, so the write did reach prefs.txt although its
            // temporary name was taken.
            EXPECT_EQ(engine::Prefs(dir, log).GetInt("music"), 1);
            std::ifstream in(outside);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
            std::filesystem::remove(outside);
        } else {
            // Said once, when it is read; the folder stays.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_NE(log.Entries()[0].text.find("is not a regular file"), std::string::npos);
            EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.txt"));
        }
    }
}

// A file that is there but cannot be read may hold the player's settings: it is reported once
// and not written over by a change. (Only a player without the permission meets the first
// case; as root every file reads.)
TEST_F(PrefsTest, AFileThatCannotBeReadIsReportedAndLeftAsItIs) {
    // Each case makes one kind of unreadable file and names a piece of text the warning must
    // contain. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        const char* said;
    } cases[] = {
        {"no permission",
         [](const std::filesystem::path& file) {
             std::ofstream(file) << "music=0\nmusic_volume=40\n";
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         "Permission denied"},
        {"too large",
         [](const std::filesystem::path& file) {
             // resize_file works only on a file that exists, so an empty one is created first and
             // then stretched to one byte past the limit.
             std::ofstream(file).close();
             std::filesystem::resize_file(file, engine::Prefs::kMaxFileBytes + 1);
         },
         "larger than the 64 KiB a preferences file can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / "prefs.txt";
        std::filesystem::remove(file);
        c.make(file);
        // If the file opens in spite of its permissions, this case cannot arise, so it is skipped
        // and the loop goes on to the next.
        if (std::ifstream(file).good() && std::string(c.name) == "no permission") continue;
        // Asking for the size needs no read permission on the file, so this works in both cases.
        const auto before = std::filesystem::file_size(file);
        log.Clear();
        engine::Prefs prefs(dir, log);
        prefs.SetInt("music", 1);
        // One entry covers both the read and the later SetInt: the refused write adds no second
        // warning.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].text.find(c.said), std::string::npos) << log.Entries()[0].text;
        EXPECT_NE(log.Entries()[0].text.find("left as it is"), std::string::npos);
        EXPECT_EQ(std::filesystem::file_size(file), before);
        EXPECT_EQ(prefs.GetInt("music"), 1) << "the change holds for the run";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
}

// The samples are a line without an equals sign, an empty value, trailing letters, an empty key,
// and a number above the int maximum of 2147483647. The first also holds a valid music=1, so the
// missing key shows that one bad line discards the whole file. Unlike a file that cannot be read,
// a damaged one is replaced by the next change.
TEST_F(PrefsTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    for (const char* damaged :
         {"music=1\ngarbage\n", "music=\n", "music=12x\n", "=3\n", "music=99999999999\n"}) {
        WriteFile(damaged);
        log.Clear();
        engine::Prefs prefs(dir, log);
        EXPECT_FALSE(prefs.HasKey("music")) << damaged;
        ASSERT_EQ(log.Entries().size(), 1u) << damaged;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        prefs.SetInt("music", 0);  // and writing starts a sound file again
        // The default of 5 differs from the stored 0, so a 0 can only have come from the file.
        EXPECT_EQ(engine::Prefs(dir, log).GetInt("music", 5), 0);
    }
}

// The file holds one key=value pair per line, so an equals sign or a line break in a key would be
// read back as something else, and an empty key gives the "=3" form that counts as damage. Each
// refusal logs one entry, and no file is created.
TEST_F(PrefsTest, KeysThatWouldBreakTheFileAreRefused) {
    engine::Prefs prefs(dir, log);
    prefs.SetInt("a=b", 1);
    prefs.SetInt("line\nbreak", 1);
    prefs.SetInt("", 1);
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt"));
}

TEST(PrefsInTheEngine, LiveInTheDataFolder) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "",
                                   testsupport::HeadlessOptions().PrepareDataDir([](const auto& d) {
                                       std::ofstream(d / "prefs.txt") << "music=0\n";
                                   }));
    EXPECT_TRUE(game.engine().prefs().HasKey("music"));
    // The default is 1, so reading 0 proves the value came from the file placed in the data
    // folder.
    EXPECT_EQ(game.engine().prefs().GetInt("music", 1), 0);
    EXPECT_EQ(game.engine().prefs().FilePath(), game.dataDir() / "prefs.txt");
}

}  // namespace
