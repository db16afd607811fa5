#include <gtest/gtest.h>

#include <random>

#include "tests/progress/save_service_fixture.h"

namespace snaptongue::testing {
namespace {

TEST_F(SaveServiceTest, DamagedFilesAreKeptAsideAndANewRecordStarts) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> truncated = EncodeSaveData(Progressed(12));
    // This truncates only while the encoding is longer than 4000 bytes; a shorter one would be
    // padded with zeros instead.
    truncated.resize(4000);
    const std::vector<Case> cases = {
        {"truncated", truncated},
        {"empty", {}},
        {"not a save", std::vector<uint8_t>(300, 'x')},
        {"10 MB", std::vector<uint8_t>(10 * 1024 * 1024, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        // Emptying the folder makes each case's file the first one set aside, so the name always
        // ends in 1.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteFile(SavePath(), c.bytes);

        AccessSaveData& save = StartService();

        EXPECT_EQ(FileBytes(folder / "gamesave.sav.damaged-1"), c.bytes) << "kept as it was";
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Save file damaged ("));
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "a new save was started"));
        EXPECT_EQ(PopupTitle(), "Saved progress damaged") << "the player is told";
        EXPECT_NE(PopupText().find("gamesave.sav.damaged-1"), std::string::npos) << PopupText();
        EXPECT_EQ(save.GetCurrentLevel(), 1);
        // The new record must be on disk as soon as the scene has started, before any change is
        // made.
        EXPECT_EQ(OnDisk(), AccessSaveData::SharedCopy());
        Popup().RemovePopup();
        StartService();
        EXPECT_FALSE(Popup().IsShown()) << "told once";
    }
}

TEST_F(SaveServiceTest, ADamagedFileIsRecoveredFromTheBackup) {
    PutOnDisk(Progressed(27));
    StartService();  // a good start refreshes the backup
    ASSERT_TRUE(std::filesystem::exists(folder / "gamesave.sav.bak"));

    WriteFile(SavePath(), {1, 2, 3, 4});
    // Without this the shared copy would still hold level 27, and the test could pass without the
    // backup.
    ResetProcessState();  // the next launch
    AccessSaveData& save = StartService();

    EXPECT_EQ(save.GetCurrentLevel(), 27);
    EXPECT_EQ(OnDisk(), Progressed(27));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "progress restored from the backup"));
    EXPECT_TRUE(std::filesystem::exists(folder / "gamesave.sav.damaged-1"));

    // A second damaged file does not overwrite the first one kept aside.
    WriteFile(SavePath(), {1, 2, 3});
    // The session is still running, so its own record wins over the damaged file: 27 * 2 = 54
    // stars, plus 1, gives 55.
    save.AddStarBank(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "gamesave.sav.damaged-2"));
    EXPECT_EQ(save.GetStarBank(), Progressed(27).starBank + 1) << "kept from this session";
}

TEST_F(SaveServiceTest, AFailedWriteKeepsTheChangeAndTriesAgain) {
    AccessSaveData& save = StartService();
    save.AddStarBank(5);
    const std::vector<uint8_t> before = FileBytes(SavePath());

    // The count is compared with failAt before it goes up, so 0 hits the very next counted
    // operation. The count then moves past 0, and later saves work without disarming anything.
    files.operations = 0;
    files.failAt = 0;  // the next write fails: disk full
    save.AddStarBank(3);
    EXPECT_EQ(save.GetStarBank(), 8) << "the game goes on with the change";
    EXPECT_EQ(FileBytes(SavePath()), before) << "what is on disk survives";
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Progress not saved, will try again"));

    save.SetCurrentLevel(4);  // works again: both changes reach the file
    EXPECT_EQ(OnDisk().starBank, 8);
    EXPECT_EQ(OnDisk().current_level, 4);
}

TEST_F(SaveServiceTest, AnUnreadableFileIsNeverWrittenOver) {
    PutOnDisk(Progressed(40));
    const std::vector<uint8_t> before = FileBytes(SavePath());
    files.failReads = true;
    AccessSaveData& save = StartService();
    save.AddStarBank(1);
    EXPECT_EQ(FileBytes(SavePath()), before);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Could not read the save file"));
    EXPECT_FALSE(std::filesystem::exists(folder / "gamesave.sav.damaged-1"));

    files.failReads = false;  // readable again: progress continues from the file
    save.AddStarBank(1);
    // 40 * 2 = 80 stars in the file, plus 1, gives 81: the star added while the file could not be
    // read is not counted.
    EXPECT_EQ(OnDisk().starBank, Progressed(40).starBank + 1);
}

// Stops the power at every write, flush and rename of one save, then starts again: the file
// must hold the old or the new record, never a mix, and loading it must not crash.
TEST_F(SaveServiceTest, APowerCutAtAnyPointLeavesTheOldOrTheNewRecord) {
    PutOnDisk(Progressed(10));
    const SaveData oldRecord = Progressed(10);
    SaveData newRecord = oldRecord;
    newRecord.current_level = 11;
    bool sawOld = false, sawNew = false;
    // The loop needs no fixed bound: it ends at the first cut number that the save finishes
    // without reaching.
    for (int cut = 0;; ++cut) {
        SCOPED_TRACE(cut);
        ResetProcessState();
        PutOnDisk(oldRecord);
        AccessSaveData& save = StartService();
        // Starting the service may use counted operations too, so the count restarts here to make
        // cut 0 the first operation of the save itself.
        files.operations = 0;
        files.failAt = cut;
        files.mode = FaultyFileSystem::Mode::Stop;
        bool cutHappened = false;
        try {
            save.SetCurrentLevel(11);
        } catch (const PowerCut&) {
            cutHappened = true;
        }
        // No count equals -1, so the restart below runs without a cut.
        files.failAt = -1;
        if (!cutHappened) break;  // every operation of the save has been cut once

        ResetProcessState();
        AccessSaveData& restarted = StartService();
        const SaveData now = AccessSaveData::SharedCopy();
        EXPECT_TRUE(now == oldRecord || now == newRecord);
        sawOld |= now == oldRecord;
        sawNew |= now == newRecord;
        EXPECT_EQ(OnDisk(), now);
        (void)restarted;
    }
    // Seeing both records shows that cuts fell on both sides of the moment the new record takes
    // effect.
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST_F(SaveServiceTest, FailuresAtEveryStepNeverDamageTheFile) {
    AccessSaveData& save = StartService();
    // The fixed seed makes each run fail at the same steps.
    std::mt19937 random(7);
    for (int step = 0; step < 40; ++step) {
        files.operations = 0;
        // The values 0 to 3 match the file layer's four counted operations: write, flush, rename
        // and folder flush.
        files.failAt = static_cast<int>(random() % 4);
        files.mode = FaultyFileSystem::Mode::Fail;
        save.AddStarBank(1);
        files.failAt = -1;
        DecodedSave decoded;
        SaveDecodeError error;
        ASSERT_TRUE(DecodeSaveData(FileBytes(SavePath()), decoded, error)) << error.Describe();
    }
    // Adding nothing still has to save, since the last step may have failed; the 40 steps of 1
    // star must then all be on disk.
    save.AddStarBank(0);  // one clean write catches up
    EXPECT_EQ(OnDisk().starBank, 40);
}

// The changes that touch several members at once, with the disk frozen before each of their
// file operations in turn (what a process killed there leaves): the next process finds the
// record as it was before the change or as it is after it, never a part of it.
TEST_F(SaveServiceTest, AChangeOfSeveralPartsIsSavedWholeOrNotAtAll) {
    struct Case {
        const char* name;
        void (*prepare)(SaveData&);
        void (*change)(AccessSaveData&);
    } cases[] = {
        {"a life lost from the maximum", [](SaveData&) {},
         [](AccessSaveData& s) { s.IncrementLifeCounts(-1); }},
        {"three lives come due",
         [](SaveData& d) {
             d.life_count_regular = 0;
             d.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(kNoon - 95 * kMinute);
         },
         [](AccessSaveData& s) { s.VerifyIfLivesReset(); }},
        {"an award with its reward", [](SaveData&) {},
         [](AccessSaveData& s) {
             s.ChangeTogether([&] {
                 s.SetAchievementWon(5);
                 s.AddPowerUp_Hangry(1);
                 s.AddPowerUp_Swollen(1);
                 s.AddPowerUp_Freeze(1);
             });
         }},
        {"the level jump", [](SaveData&) {},
         [](AccessSaveData& s) { s.ResetCutSceneButtonONLY(41); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData before = Progressed(10);
        c.prepare(before);
        auto start = [&]() -> AccessSaveData& {
            ResetProcessState();
            std::filesystem::remove(folder / "gamesave.sav.bak");
            PutOnDisk(before);
            return StartService();
        };
        c.change(start());
        const SaveData after = OnDisk();
        ASSERT_NE(after, before);
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE("frozen from operation " + std::to_string(cut));
            AccessSaveData& save = start();
            files.operations = 0;
            files.failAt = cut;
            files.mode = FaultyFileSystem::Mode::Freeze;
            c.change(save);
            files.failAt = -1;
            const SaveData disk = OnDisk();
            EXPECT_TRUE(disk == before || disk == after);
            if (files.operations <= cut) break;  // nothing was frozen: all of it was written
        }
    }
}

}  // namespace
}  // namespace snaptongue::testing
