/*
 * These tests start the save service through the fixture and drive it through AccessSaveData. They
 * then compare what the getters answer, what the file on disk holds and how many file reads and
 * writes were counted. Getters answer from a copy in memory shared between services, while a
 * change reads the file again, alters the record and writes it back. A test that plants a record
 * with PutOnDisk therefore has to make some change, if only AddStarBank(0), before a getter can
 * show the planted values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "tests/progress/save_service_fixture.h"

namespace snaptongue::testing {
namespace {

bool All(const auto& slots, bool value) {
    return std::all_of(slots.begin(), slots.end(), [&](bool b) { return b == value; });
}

TEST_F(SaveServiceTest, FreshInstallationCreatesTheFileWithItsDefaults) {
    AccessSaveData& save = StartService();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    // Pins the byte length of a saved file, so a change to the save format that alters its size
    // fails here.
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 8934u);
    EXPECT_TRUE(Log().Contains("save data file NEW"));
    EXPECT_TRUE(Log().Contains("savePath: " + SavePath().string()));
    EXPECT_EQ(save.GetLifeCountRegular(), 3);
    EXPECT_EQ(save.GetCurrentLevel(), 1);
    EXPECT_EQ(save.GetHangryBiome(), 1);
    EXPECT_EQ(save.GetStarBank(), 0);
    EXPECT_EQ(save.GetPowerUp_Hangry() + save.GetPowerUp_Freeze() + save.GetPowerUp_Swollen(), 0);
    const SaveData disk = OnDisk();
    EXPECT_EQ(disk, AccessSaveData::SharedCopy());
    // True means still due: NeedBugTutorial and NeedBiomeTransition answer true while the flag is
    // set and clear it in doing so.
    EXPECT_TRUE(All(disk.bug_Tutorial, true));
    EXPECT_TRUE(All(disk.showBiomeTransition, true));
    EXPECT_TRUE(All(disk.achievementWon, false));
    EXPECT_TRUE(All(disk.trophyWon, false));
    // A new file does not run the achievement initialiser.
    EXPECT_FALSE(Log().Contains("Achievements initialized"));
}

TEST_F(SaveServiceTest, LaterScenesUseTheSharedCopyUntilAChangeReadsTheFile) {
    StartService();
    SaveData elsewhere = OnDisk();
    elsewhere.starBank = 50;
    PutOnDisk(elsewhere);
    // Taken after the test's own file access, so only the second start can move the count.
    const int readsBefore = files.reads;

    AccessSaveData& second = StartService();
    EXPECT_EQ(files.reads, readsBefore) << "a later service must not read the file at start";
    EXPECT_EQ(second.GetStarBank(), 0);

    // The change touches a different field on purpose. The whole record is reloaded, so the 50
    // planted on disk is picked up and written back along with the new power-up, instead of being
    // overwritten by the stale 0.
    second.AddPowerUp_Hangry(1);
    EXPECT_EQ(second.GetStarBank(), 50);
    EXPECT_EQ(OnDisk().starBank, 50);
    EXPECT_EQ(OnDisk().powerUp_Hangry, 1);
}

TEST_F(SaveServiceTest, FullResetClearsEverythingAndReturnsToTheSplash) {
    AccessSaveData& save = StartService();
    save.SetAchievementWon(5);
    save.AddStarBank(7);
    save.SetCurrentLevel(33);
    // Called for its side effect: it uses up flag 1, so the reset has to set that flag again.
    save.NeedBugTutorial(1);

    save.ResetAllSaveData();

    // A default record with both flag arrays filled stands for a newly created save, and comparing
    // whole records also catches a field the reset forgets.
    SaveData expected;
    expected.bug_Tutorial.fill(true);
    expected.showBiomeTransition.fill(true);
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(AccessSaveData::SharedCopy(), expected);
    EXPECT_TRUE(Log().Contains("Achievements initialized"));
    EXPECT_EQ(Engine().SceneLoadRequests(), std::vector<std::string>{"Load Splash"});
}

// The in-app purchase switch warns on Start and the trophy switch on Trophy. Neither warns on the
// other's screen, and with both set a third screen stays quiet.
TEST_F(SaveServiceTest, TestBuildWarningOnlyOnItsScreens) {
    struct Case {
        bool iap, trophy;
        const char* scene;
        bool warned;
    } cases[] = {
        {true, false, "Start", true},   {true, false, "Trophy", false},
        {false, true, "Trophy", true},  {false, true, "Start", false},
        {false, false, "Start", false}, {false, false, "Trophy", false},
        {true, true, "Test", false},
    };
    for (const Case& c : cases) {
        // The switches must be set before StartService, because the popup is checked straight
        // after the start.
        testIAP = c.iap;
        testTrophy = c.trophy;
        StartService(c.scene);
        EXPECT_EQ(PopupTitle() == "TEST Warning", c.warned)
            << c.scene << " iap " << c.iap << " trophy " << c.trophy;
    }
}

TEST_F(SaveServiceTest, TestTrophyBuildWinsEveryTrophyAndWarnsOnlyOnItsScreen) {
    testTrophy = true;
    AccessSaveData& save = StartService();
    EXPECT_TRUE(All(OnDisk().trophyWon, true));
    EXPECT_TRUE(save.GetTrophy(49));
    // The false does reach the file, as the last check shows, so the getter's true comes from the
    // switch and not from the stored flag.
    save.SetTrophy(3, false);
    EXPECT_TRUE(save.GetTrophy(3)) << "a test build answers true without looking";
    EXPECT_FALSE(OnDisk().trophyWon[3]);
}

TEST_F(SaveServiceTest, TutorialResetClearsTheThreeTutorialsOnly) {
    AccessSaveData& save = StartService();
    save.SetTutorialComplete_Campaign(true);
    save.SetTutorialComplete_Timer_Tap(true);
    save.SetTutorialComplete_Timer_Throw(true);
    // A setting outside the tutorials, set so that a reset clearing too much would be noticed.
    save.SetClickMethod(true);
    save.ResetHelpScreens();
    EXPECT_FALSE(save.GetTutorialComplete_Campaign());
    EXPECT_FALSE(save.GetTutorialComplete_Timer_Tap());
    EXPECT_FALSE(save.GetTutorialComplete_Timer_Throw());
    EXPECT_TRUE(OnDisk().clickMethod);
}

TEST_F(SaveServiceTest, EveryChangeReadsTheFileAndWritesItWhole) {
    AccessSaveData& save = StartService();
    const int reads = files.reads, writes = files.writes;
    save.IncrementBugKills(12);
    EXPECT_EQ(files.reads, reads + 1);
    EXPECT_EQ(files.writes, writes + 1);
    // The same size as a new file: the write replaces the old content and does not append to it.
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 8934u);
    EXPECT_EQ(OnDisk().bugKills, 12);
    // Reads never touch the file.
    save.GetBugKills();
    save.GetStars(4);
    save.GetLifetimeStars();
    EXPECT_EQ(files.reads, reads + 1);
}

TEST_F(SaveServiceTest, FirstMeetingFlagsAnswerTrueOnce) {
    AccessSaveData& save = StartService();
    const int writes = files.writes;
    EXPECT_TRUE(save.NeedBugTutorial(4));
    EXPECT_EQ(files.writes, writes + 1);
    EXPECT_FALSE(OnDisk().bug_Tutorial[4]);
    // The shared copy already holds the cleared flag, so the second call can answer without a read
    // or a write.
    const int reads = files.reads;
    EXPECT_FALSE(save.NeedBugTutorial(4));
    EXPECT_EQ(files.reads, reads) << "a consumed flag must not touch the file";
    EXPECT_EQ(files.writes, writes + 1);

    EXPECT_TRUE(save.NeedBiomeTransition(2));
    EXPECT_FALSE(save.NeedBiomeTransition(2));
    // Each biome has its own flag: using up 2 leaves 3 still due.
    EXPECT_TRUE(save.NeedBiomeTransition(3));
}

TEST_F(SaveServiceTest, LevelJumpStarsTheLevelsBelowAndDuesTheTransitionsInOneWrite) {
    AccessSaveData& save = StartService();
    save.AddStarBank(9);
    // Uses up four transitions first; otherwise the check that all are due again would pass even
    // if the jump left them alone.
    for (int i = 0; i < 4; ++i) save.NeedBiomeTransition(i);
    const int writes = files.writes;

    save.ResetCutSceneButtonONLY(41);

    // One write of the save; the backup follows the jump, which took stars away on purpose.
    EXPECT_EQ(files.writes, writes + 2);
    // Equal bytes show that the backup was taken after the jump, not before it.
    EXPECT_EQ(FileBytes(folder / "gamesave.sav.bak"), FileBytes(SavePath()));
    const SaveData disk = OnDisk();
    EXPECT_EQ(disk, AccessSaveData::SharedCopy());
    for (int level = 1; level <= 100; ++level)
        EXPECT_EQ(disk.stars_per_level[level], level < 41 ? 3 : 0) << "level " << level;
    // Slot 0 is below 41 too but gets no stars, since the jump starts at level 1.
    EXPECT_EQ(disk.stars_per_level[0], 0);
    EXPECT_TRUE(All(disk.showBiomeTransition, true));
    EXPECT_EQ(disk.starBank, 9);
}

TEST_F(SaveServiceTest, StarQueries) {
    AccessSaveData& save = StartService();
    save.SetStars(0, 3);  // the campaign tutorial plays no part in either query
    save.SetStars(1, 2);
    save.SetStars(2, 3);
    // Levels 1 and 2 give 2 + 3 = 5; counting slot 0 would make it 8.
    EXPECT_EQ(save.GetLifetimeStars(), 5);
    // The answer is the lowest level from 1 up without stars: 1 and 2 have some, so 3.
    EXPECT_EQ(save.GetNextLevel(), 3);
    for (int level = 3; level <= 12; ++level) save.SetStars(level, 1);
    EXPECT_EQ(save.GetNextLevel(), 13);
    save.SetStars(0, 0);  // an unplayed tutorial is no level to go on to
    EXPECT_EQ(save.GetNextLevel(), 13);
    save.SetStars(2, 1);  // unconditionally, also lower
    EXPECT_EQ(save.GetStars(2), 1);
}

TEST_F(SaveServiceTest, NextLevelWithEveryLevelStarredLogsAndAnswersZero) {
    AccessSaveData& save = StartService();
    SaveData all = OnDisk();
    all.stars_per_level.fill(1);
    PutOnDisk(all);
    save.AddStarBank(0);  // a change reads the file into the shared copy
    // Slot 0 is never a search result, so 0 can only mean that no level was found.
    EXPECT_EQ(save.GetNextLevel(), 0);
    EXPECT_TRUE(
        Log().Contains("ERROR in AccessSaveData.GetNextLevel! - Array Location never found!"));
}

// Counts have no floor at zero: a bank of 0 plus -3 is stored as -3. The limits are the ends of
// the 32-bit range, tested next.
TEST_F(SaveServiceTest, CountsAreNeverClamped) {
    AccessSaveData& save = StartService();
    save.AddStarBank(-3);
    save.AddPowerUp_Freeze(-2);
    save.AddStarsHangry(4);
    save.SetHighestHangryWave(87);
    save.SetHangryBiome(4);
    const SaveData disk = OnDisk();
    EXPECT_EQ(disk.starBank, -3);
    EXPECT_EQ(disk.powerUp_Freeze, -2);
    EXPECT_EQ(disk.stars_hangry_lifetime, 4);
    EXPECT_EQ(save.GetHighestHangryWave(), 87);
    EXPECT_EQ(save.GetHangryBiome(), 4);
}

// A save file may hold any 32-bit count: sums stop at the ends of the range (run under the
// sanitizers, an overflow here aborts the test).
TEST_F(SaveServiceTest, SumsOfSavedCountsStopAtTheEndsOfTheRange) {
    // The lambdas below become plain function pointers and so cannot capture; they can still use
    // these two values because they are constexpr.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        void (*set)(SaveData&);
        void (*change)(AccessSaveData&);
        int32_t (*read)(const SaveData&);
        int32_t expected;
    } cases[] = {
        {"kills", [](SaveData& d) { d.bugKills = kMax - 1; },
         [](AccessSaveData& s) { s.IncrementBugKills(5); },
         [](const SaveData& d) { return d.bugKills; }, kMax},
        {"star bank", [](SaveData& d) { d.starBank = kMin + 1; },
         [](AccessSaveData& s) { s.AddStarBank(-5); }, [](const SaveData& d) { return d.starBank; },
         kMin},
        {"Hangry", [](SaveData& d) { d.powerUp_Hangry = kMax; },
         [](AccessSaveData& s) { s.AddPowerUp_Hangry(1); },
         [](const SaveData& d) { return d.powerUp_Hangry; }, kMax},
        {"Freeze", [](SaveData& d) { d.powerUp_Freeze = kMin; },
         [](AccessSaveData& s) { s.AddPowerUp_Freeze(-1); },
         [](const SaveData& d) { return d.powerUp_Freeze; }, kMin},
        {"Swollen", [](SaveData& d) { d.powerUp_Swollen = kMax; },
         [](AccessSaveData& s) { s.AddPowerUp_Swollen(kMax); },
         [](const SaveData& d) { return d.powerUp_Swollen; }, kMax},
        {"timer stars", [](SaveData& d) { d.stars_hangry_lifetime = kMin; },
         [](AccessSaveData& s) { s.AddStarsHangry(-1); },
         [](const SaveData& d) { return d.stars_hangry_lifetime; }, kMin},
        {"lives lost", [](SaveData& d) { d.life_count_regular = kMin; },
         [](AccessSaveData& s) { s.IncrementLifeCounts(-1); },
         [](const SaveData& d) { return d.life_count_regular; }, kMin},
        {"lives added", [](SaveData& d) { d.life_count_regular = 2; },
         [](AccessSaveData& s) { s.SecretLifeAdderOverride(kMax); },
         [](const SaveData& d) { return d.life_count_regular; }, kMax},
    };
    AccessSaveData& save = StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData record;
        c.set(record);
        PutOnDisk(record);
        // The change itself loads the planted record, so one service serves all cases. For
        // example, kills of kMax - 1 plus 5 must stop at kMax instead of wrapping to a negative
        // number.
        c.change(save);
        EXPECT_EQ(c.read(OnDisk()), c.expected);
    }
    // Here the sum runs over the levels: with every slot at one end of the range, the second
    // addition would already overflow.
    for (const int32_t each : {kMax, kMin}) {
        SaveData record;
        record.stars_per_level.fill(each);
        PutOnDisk(record);
        save.AddStarBank(0);
        EXPECT_EQ(save.GetLifetimeStars(), each);
    }
}

TEST_F(SaveServiceTest, OutOfRangeIndexesAreRefusedWithoutWriting) {
    AccessSaveData& save = StartService();
    const SaveData before = OnDisk();
    const int writes = files.writes;
    struct Case {
        const char* operation;
        int index;
        // These calls capture the service, so they need std::function where the table above
        // manages with function pointers.
        std::function<void()> call;
    };
    // Trophy 49 is accepted in an earlier test and 50 is refused here, which fixes that bound
    // exactly. Refused getters fall back to 0 or false, and the two Need calls answer false, so
    // nothing is shown for an index that does not exist.
    const std::vector<Case> cases = {
        {"SetStars", 1000, [&] { save.SetStars(1000, 3); }},
        {"SetStars", -1, [&] { save.SetStars(-1, 3); }},
        {"NeedBugTutorial", 100, [&] { EXPECT_FALSE(save.NeedBugTutorial(100)); }},
        {"NeedBiomeTransition", 10, [&] { EXPECT_FALSE(save.NeedBiomeTransition(10)); }},
        {"SetAchievementWon", 100, [&] { save.SetAchievementWon(100); }},
        {"SetTrophy", 50, [&] { save.SetTrophy(50, true); }},
        {"GetStars", 5000, [&] { EXPECT_EQ(save.GetStars(5000), 0); }},
        {"GetAchievementWon", -7, [&] { EXPECT_FALSE(save.GetAchievementWon(-7)); }},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                           std::string(c.operation) + ": index " + std::to_string(c.index)))
            << c.operation << " " << c.index;
    }
    // Checked once after all the cases, so a write by any one of them fails the test.
    EXPECT_EQ(files.writes, writes);
    EXPECT_EQ(OnDisk(), before);
}

}  // namespace
}  // namespace snaptongue::testing
