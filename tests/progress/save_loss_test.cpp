// Progress must survive whatever happens to the save file while the game runs or between runs:
// a file that vanishes, a backup that could be refreshed from less, a file of another build.
#include <gtest/gtest.h>

#include "tests/progress/save_service_fixture.h"

namespace snaptongue::testing {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Fixture(const char* name) {
    std::ifstream in(std::string(SNAPTONGUE_TEST_DATA) + "/savefiles/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Empty(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

// A session wins three stars on level 1; then the file goes: the next change writes the
// session's record again (never a default one), and a new process finds every star.
TEST_F(SaveServiceTest, AVanishingSaveKeepsEveryStar) {
    struct Case {
        const char* name;
        void (*vanish)(const fs::path& folder, const fs::path& save);
    } cases[] = {
        {"deleted", [](const fs::path&, const fs::path& save) { fs::remove(save); }},
        {"folder emptied", [](const fs::path& folder, const fs::path&) { Empty(folder); }},
        {"symlink loop",
         [](const fs::path& folder, const fs::path& save) {
             fs::remove(save);
             fs::create_symlink(folder / "loop-b", save);
             fs::create_symlink(save, folder / "loop-b");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        Empty(folder);
        AccessSaveData& save = StartService();
        save.SetStars(1, 3);
        save.AddStarBank(3);
        c.vanish(folder, SavePath());
        save.AddPowerUp_Hangry(1);
        EXPECT_EQ(save.GetStars(1), 3);
        EXPECT_EQ(save.GetStarBank(), 3);
        if (fs::is_symlink(SavePath())) {
            // Nothing can be written there: the link stays, and the player hears of it.
            EXPECT_EQ(PopupTitle(), "Progress not saved");
            EXPECT_NE(PopupText().find("a loop of symbolic links"), std::string::npos)
                << PopupText();
            Popup().RemovePopup();
            fs::remove(SavePath());
            save.AddPowerUp_Hangry(1);
            EXPECT_EQ(PopupTitle(), "Progress saved");
        } else {
            EXPECT_TRUE(Logged(engine::LogLevel::Warning, "is gone; this session's progress"));
        }
        EXPECT_EQ(OnDisk(), AccessSaveData::SharedCopy());
        EXPECT_EQ(OnDisk().stars_per_level[1], 3);

        ResetProcessState();  // the next launch, which refreshes the backup
        EXPECT_EQ(StartService().GetStars(1), 3);
        EXPECT_EQ(FileBytes(folder / "gamesave.sav.bak"), FileBytes(SavePath()));
    }
}

// Something outside the game put a record with less progress in the file between two runs:
// the backup, which may be the only copy of that progress, is kept under a name of its own
// before the backup is made anew, and the player is told once.
TEST_F(SaveServiceTest, ABackupWithMoreProgressIsKeptBeforeANewOneIsMade) {
    SaveData rich = Progressed(27);
    rich.achievementWon[5] = true;
    struct Case {
        const char* name;
        void (*lose)(SaveData&);
        const char* lost;
    } cases[] = {
        {"a default record", [](SaveData& d) { d = Progressed(1); },
         "level 1 has 0 stars, the backup 2"},
        {"fewer kills", [](SaveData& d) { d.bugKills -= 1; },
         "lifetime kills are 269, the backup 270"},
        {"an achievement less", [](SaveData& d) { d.achievementWon[5] = false; },
         "achievement 5 is not won"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Empty(folder);
        PutOnDisk(rich);
        ResetProcessState();
        StartService();
        SaveData less = rich;
        c.lose(less);
        PutOnDisk(less);
        ResetProcessState();
        StartService();
        EXPECT_EQ(FileBytes(folder / "gamesave.sav.bak-1"), EncodeSaveData(rich));
        EXPECT_EQ(FileBytes(folder / "gamesave.sav.bak"), EncodeSaveData(less));
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.lost));
        EXPECT_EQ(PopupTitle(), "Saved progress");
        EXPECT_NE(PopupText().find(c.lost), std::string::npos) << PopupText();
        EXPECT_NE(PopupText().find("gamesave.sav.bak-1"), std::string::npos) << PopupText();
        Popup().RemovePopup();
        ResetProcessState();
        StartService();
        EXPECT_FALSE(Popup().IsShown()) << "told once";
        EXPECT_FALSE(fs::exists(folder / "gamesave.sav.bak-2"));
    }
    // A reset the player asks for is progress given up on purpose: the backup follows it.
    StartService().ResetAllSaveData();
    EXPECT_EQ(FileBytes(folder / "gamesave.sav.bak"), FileBytes(SavePath()));
    EXPECT_FALSE(fs::exists(folder / "gamesave.sav.bak-2"));
}

TEST_F(SaveServiceTest, AMissingSaveIsRestoredFromTheBackupAtTheNextStart) {
    PutOnDisk(Progressed(27));
    StartService();
    fs::remove(SavePath());
    ResetProcessState();
    AccessSaveData& save = StartService();
    EXPECT_EQ(save.GetCurrentLevel(), 27);
    EXPECT_EQ(OnDisk(), Progressed(27));
    EXPECT_FALSE(Log().Contains("save data file NEW"));
    EXPECT_EQ(PopupTitle(), "Saved progress restored");
}

// The record of a file whose arrays have the stars array at another length, spliced into the
// standard encoding (its stars record starts at offset 633, its elements at 643).
std::vector<uint8_t> WithStarsLength(const SaveData& d, std::size_t length, int32_t fill) {
    std::vector<uint8_t> bytes = EncodeSaveData(d);
    std::vector<uint8_t> stars;
    for (std::size_t i = 0; i < length; ++i) {
        const int32_t v = i < d.stars_per_level.size() ? d.stars_per_level[i] : fill;
        for (int b = 0; b < 4; ++b) stars.push_back(static_cast<uint8_t>(v >> (8 * b)));
    }
    for (int b = 0; b < 4; ++b) bytes[638 + b] = static_cast<uint8_t>(length >> (8 * b));
    bytes.erase(bytes.begin() + 643, bytes.begin() + 643 + 4000);
    bytes.insert(bytes.begin() + 643, stars.begin(), stars.end());
    return bytes;
}

// A readable file written with other array lengths: kept aside as a damaged one, and the new
// record takes every value that fits, with the player told what came back.
TEST_F(SaveServiceTest, AFileWithOtherArrayLengthsIsSalvaged) {
    SaveData progress;
    {
        DecodedSave decoded;
        SaveDecodeError error;
        ASSERT_TRUE(DecodeSaveData(Fixture("progress.sav"), decoded, error));
        progress = decoded.data;
    }
    SaveData longer = Progressed(40);
    longer.stars_per_level[999] = 2;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        SaveData expected;
        const char* told;
    } cases[] = {
        {"500 stars", Fixture("short-arrays.sav"), progress,
         "except the stars of levels 500 to 999."},
        {"1200 stars", WithStarsLength(longer, 1200, 3), longer,
         "except the stars of levels past 999 (200 more)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        Empty(folder);
        WriteFile(SavePath(), c.bytes);
        AccessSaveData& save = StartService();
        EXPECT_EQ(AccessSaveData::SharedCopy(), c.expected);
        EXPECT_EQ(save.GetCurrentLevel(), c.expected.current_level);
        EXPECT_EQ(OnDisk(), c.expected);
        EXPECT_EQ(FileBytes(folder / "gamesave.sav.damaged-1"), c.bytes) << "kept as it was";
        EXPECT_EQ(PopupTitle(), "Saved progress recovered");
        EXPECT_NE(PopupText().find(c.told), std::string::npos) << PopupText();
        EXPECT_NE(PopupText().find("gamesave.sav.damaged-1"), std::string::npos);
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "all but the stars of levels"));
    }
}

// The only copy of a damaged file stays where it is when it cannot be moved aside: no write
// of this session replaces it, and the player hears so once.
TEST_F(SaveServiceTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    std::vector<uint8_t> damaged = EncodeSaveData(Progressed(30));
    damaged.resize(5000);
    for (const bool renameRefused : {true, false}) {
        SCOPED_TRACE(renameRefused ? "rename refused" : "999 kept aside already");
        ResetProcessState();
        Empty(folder);
        WriteFile(SavePath(), damaged);
        files.failRenames = renameRefused;
        for (int n = 1; n < 1000 && !renameRefused; ++n)
            WriteFile(folder / ("gamesave.sav.damaged-" + std::to_string(n)), {});
        AccessSaveData& save = StartService();
        EXPECT_EQ(PopupTitle(), "Saved progress damaged");
        EXPECT_NE(PopupText().find("could not be moved aside"), std::string::npos) << PopupText();
        Popup().RemovePopup();
        save.AddStarBank(5);
        save.SetCurrentLevel(9);
        save.ResetHelpScreens();
        EXPECT_EQ(FileBytes(SavePath()), damaged);
        EXPECT_FALSE(Popup().IsShown()) << "told once: " << PopupTitle();
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Progress not saved"));
    }
}

}  // namespace
}  // namespace snaptongue::testing
