#include <gtest/gtest.h>

#include <optional>

#include "game/progress/life_clock_text.h"
#include "tests/progress/save_service_fixture.h"
#include "tests/save/save_test_support.h"

namespace snaptongue::testing {
namespace {

enum class Op { LoseLevel, WatchAd, Verify, Override2 };

struct LivesCase {
    const char* name;
    int lives;
    std::optional<int64_t> stampFromNow;  // minutes; none: the minimum date
    Op op;
    int expectedLives;
    std::optional<int64_t> expectedStampFromNow;  // minutes; none: unchanged
    int expectedWrites;
};

class LivesTest : public SaveServiceTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(LivesTest, LivesAndTheRefillClock) {
    const LivesCase& c = GetParam();
    AccessSaveData& save = StartService();
    SaveData start = OnDisk();
    start.life_count_regular = c.lives;
    if (c.stampFromNow) {
        start.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(kNoon + *c.stampFromNow * kMinute);
    }
    PutOnDisk(start);
    save.AddStarBank(0);  // the shared copy follows the file
    const int writes = files.writes;

    switch (c.op) {
        case Op::LoseLevel:
            save.IncrementLifeCounts(-1);
            break;
        case Op::WatchAd:
            save.IncrementLifeCounts(1);
            break;
        case Op::Verify:
            save.VerifyIfLivesReset();
            break;
        case Op::Override2:
            save.SecretLifeAdderOverride(2);
            break;
    }

    const SaveData disk = OnDisk();
    EXPECT_EQ(disk.life_count_regular, c.expectedLives);
    EXPECT_EQ(save.GetLifeCountRegular(), c.expectedLives);
    const DateTime expectedStamp =
        c.expectedStampFromNow
            ? DateTime::LocalFromUtcTicks(kNoon + *c.expectedStampFromNow * kMinute)
            : start.lifeResetTimeStamp;
    EXPECT_EQ(disk.lifeResetTimeStamp, expectedStamp);
    EXPECT_EQ(save.GetLifeResetTimeStamp(), expectedStamp);
    EXPECT_EQ(files.writes - writes, c.expectedWrites);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LivesTest,
    ::testing::Values(
        // Losing from the maximum starts the clock; it is written with the lives, in one write.
        LivesCase{"LoseFromFull", 3, -5, Op::LoseLevel, 2, 30, 1},
        // A running clock is not restarted by a second loss.
        LivesCase{"LoseWhileRunning", 2, 10, Op::LoseLevel, 1, std::nullopt, 1},
        // Reached without the gate (the level jump): below zero.
        LivesCase{"LoseAtZero", 0, 10, Op::LoseLevel, -1, std::nullopt, 1},
        // Three lives due, one write; the stamp keeps its phase and stays in the past.
        LivesCase{"ThreeDue", 0, -95, Op::Verify, 3, -35, 1},
        LivesCase{"TwoDue", 1, -40, Op::Verify, 3, -10, 1},
        LivesCase{"OneDueClockRunsAgain", 1, -20, Op::Verify, 2, 10, 1},
        LivesCase{"NothingDueYet", 1, 5, Op::Verify, 1, std::nullopt, 0},
        LivesCase{"FullNeverCredited", 3, -500, Op::Verify, 3, std::nullopt, 0},
        // The minimum date is long past: a fresh record's first loss starts a full period.
        LivesCase{"MinimumDate", 3, std::nullopt, Op::LoseLevel, 2, 30, 1},
        // An ad at the maximum adds nothing but stops the clock at now.
        LivesCase{"AdAtFull", 3, -5, Op::WatchAd, 3, 0, 1},
        LivesCase{"AdReachesFull", 2, 12, Op::WatchAd, 3, 0, 1},
        LivesCase{"AdBelowFullKeepsTheClock", 1, 12, Op::WatchAd, 2, std::nullopt, 1},
        LivesCase{"OverridePastTheMaximum", 3, -5, Op::Override2, 5, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Lives far below zero with a stamp at the year 1: every life due since then is credited at
// once, in one write, and the clock runs on in its phase, due within the next period.
TEST_F(SaveServiceTest, ACraftedLivesSaveIsCreditedInOneWrite) {
    for (const DateTime stamp : {DateTime{}, DateTime::LocalFromUtcTicks(0)}) {
        SCOPED_TRACE(stamp.raw);
        ResetProcessState();
        SaveData record;
        record.life_count_regular = INT32_MIN;
        record.lifeResetTimeStamp = stamp;
        PutOnDisk(record);
        AccessSaveData& save = StartService();
        const int writes = files.writes;
        save.VerifyIfLivesReset();
        EXPECT_EQ(files.writes - writes, 1);
        const int64_t period = 30 * kMinute;
        const int64_t due = (kNoon - stamp.ToUtcTicks() - 1) / period + 1;
        EXPECT_EQ(OnDisk().life_count_regular, INT32_MIN + due);
        const int64_t next = OnDisk().lifeResetTimeStamp.ToUtcTicks();
        EXPECT_GE(next, kNoon);
        EXPECT_LE(next, kNoon + period);
        EXPECT_EQ((next - stamp.ToUtcTicks()) % period, 0);
        save.VerifyIfLivesReset();
        EXPECT_EQ(files.writes - writes, 1) << "nothing more is due";
    }
}

TEST_F(SaveServiceTest, TimeLeftText) {
    AccessSaveData& save = StartService();
    EXPECT_EQ(save.GetLifeRefreshDifference(), "") << "full lives, stamp in the past";
    save.IncrementLifeCounts(-1);  // due at noon + 30 min
    SetNow(kNoon + 5 * DateTime::kTicksPerSecond / 10);
    EXPECT_EQ(save.GetLifeRefreshDifference(), "00:29:59.5000000");
    SetNow(kNoon + 30 * kMinute);
    EXPECT_EQ(save.GetLifeRefreshDifference(), "") << "due now";
}

TEST(TimeSpanText, ConstantForm) {
    const int64_t second = DateTime::kTicksPerSecond;
    struct Case {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {(29 * 60 + 59) * second + second / 2, "00:29:59.5000000"},
        {30 * 60 * second, "00:30:00"},
        {1, "00:00:00.0000001"},
        {(26 * 3600 + 61) * second, "1.02:01:01"},
        {-90 * second, "-00:01:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTimeSpan(c.ticks), c.text) << c.ticks;
}

TEST_F(SaveServiceTest, DaylightSavingChangeNeitherGivesNorTakesLives) {
    // The stamp holds UTC; the local zone only changes how it would be shown.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2026-10-25 00:45 UTC is 02:45 summer time, 15 minutes before Berlin's clocks go back.
    const int64_t beforeChange = 639'284'859'000'000'000;
    SetNow(beforeChange);
    StartService().IncrementLifeCounts(-1);

    // A new process reads the stamp back from the file.
    ResetProcessState();
    AccessSaveData& save = StartService();
    EXPECT_EQ(save.GetLifeResetTimeStamp().ToUtcTicks(), beforeChange + 30 * kMinute);
    SetNow(beforeChange + 29 * kMinute);
    save.VerifyIfLivesReset();
    EXPECT_EQ(save.GetLifeCountRegular(), 2);
    SetNow(beforeChange + 31 * kMinute);
    save.VerifyIfLivesReset();
    EXPECT_EQ(save.GetLifeCountRegular(), 3);
    unsetenv("TZ");
    tzset();
}

// A file .NET wrote for a local time in the hour that repeats holds kind bits 11 and the local
// wall-clock ticks of the daylight-time hour: the life clock runs from that instant, and a
// change that leaves the stamp alone writes its bits back as they were.
TEST_F(SaveServiceTest, AKind11StampIsTheInstantItMeans) {
    struct Case {
        const char* zone;
        int64_t wallClock;  // the stamp's ticks
        int64_t utc;        // the instant they mean
    } cases[] = {
        // Los Angeles, 2026-11-01 01:30 PDT (08:30Z); read as UTC it would be 7 hours early.
        {"PST8PDT,M3.2.0,M11.1.0", 639'290'934'000'000'000, 639'291'186'000'000'000},
        // Berlin, 2026-10-25 02:30 CEST (00:30Z).
        {"CET-1CEST,M3.5.0,M10.5.0/3", 639'284'922'000'000'000, 639'284'850'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone zone(c.zone);
        ResetProcessState();
        SaveData record;
        record.life_count_regular = 2;
        record.lifeResetTimeStamp = DateTime::FromRaw(DateTime::kLocalBit | DateTime::kUtcBit |
                                                      static_cast<uint64_t>(c.wallClock));
        PutOnDisk(record);
        SetNow(c.utc - 30 * kMinute);
        AccessSaveData& save = StartService();
        save.VerifyIfLivesReset();
        EXPECT_EQ(save.GetLifeCountRegular(), 2) << "not due for half an hour";
        EXPECT_EQ(save.GetLifeRefreshDifference(), "00:30:00");
        save.AddStarBank(1);
        EXPECT_EQ(OnDisk().lifeResetTimeStamp, record.lifeResetTimeStamp) << "kept as it was";
        SetNow(c.utc + kMinute);
        save.VerifyIfLivesReset();
        EXPECT_EQ(save.GetLifeCountRegular(), 3);
    }
}

}  // namespace
}  // namespace snaptongue::testing
