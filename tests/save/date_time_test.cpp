// DateTime helpers: the kinds, the game's convention for Local, the C library's time zones.

#include "game/save/date_time.h"

#include <gtest/gtest.h>

#include "tests/save/save_test_support.h"

namespace snaptongue {
namespace {

using testing::ScopedTimeZone;

constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;
// 2026-12-22 17:30:15.1234567Z and 2026-06-15 09:45:30.9876543 (the fixtures' stamps).
constexpr int64_t kWinterUtc = 639335574151234567;
constexpr int64_t kSummer = 639171135309876543;
// 2026-03-29 01:00Z (Berlin springs from 02:00 to 03:00) and 2026-10-25 01:00Z (03:00 to 02:00).
constexpr int64_t kSpringChangeUtc = 639103428000000000;
constexpr int64_t kAutumnChangeUtc = 639284868000000000;

TEST(DateTime, KindsAndTicks) {
    EXPECT_EQ(DateTime{}.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::UtcFromTicks(5).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::LocalFromUtcTicks(5).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::LocalFromUtcTicks(5).raw, 0x8000000000000005ull);
    // Kind bits 11 (the repeated hour, daylight side) are Local too.
    const DateTime both = DateTime::FromRaw(0xC000000000000007ull);
    EXPECT_EQ(both.Kind(), DateTimeKind::Local);
    EXPECT_EQ(both.Ticks(), 7);
    EXPECT_STREQ(DateTimeKindName(DateTimeKind::Local), "Local");
    EXPECT_STREQ(DateTimeKindName(DateTimeKind::Utc), "Utc");
    EXPECT_STREQ(DateTimeKindName(DateTimeKind::Unspecified), "Unspecified");
}

TEST(DateTime, BerlinOffsets) {
    ScopedTimeZone zone("Europe/Berlin");
    EXPECT_EQ(UtcTicksToLocalTicks(kWinterUtc), kWinterUtc + kHour);
    EXPECT_EQ(UtcTicksToLocalTicks(kSummer), kSummer + 2 * kHour);
    EXPECT_EQ(LocalTicksToUtcTicks(kWinterUtc + kHour), kWinterUtc);
    EXPECT_EQ(LocalTicksToUtcTicks(kSummer + 2 * kHour), kSummer);
    // Around the spring change: 01:59:59 local is +1, 03:00 local is +2.
    EXPECT_EQ(UtcTicksToLocalTicks(kSpringChangeUtc - 1), kSpringChangeUtc - 1 + kHour);
    EXPECT_EQ(UtcTicksToLocalTicks(kSpringChangeUtc), kSpringChangeUtc + 2 * kHour);
}

TEST(DateTime, BerlinSkippedAndRepeatedHours) {
    ScopedTimeZone zone("Europe/Berlin");
    // 02:30 on the spring day does not exist: read with the offset before the change (+1).
    const int64_t skipped = kSpringChangeUtc + kHour + kHour / 2;  // 02:30 local
    EXPECT_EQ(LocalTicksToUtcTicks(skipped), skipped - kHour);
    // 02:30 on the autumn day happens twice: standard time (+1) is taken, as .NET does.
    const int64_t repeated = kAutumnChangeUtc + kHour + kHour / 2;  // 02:30 local
    EXPECT_EQ(LocalTicksToUtcTicks(repeated), repeated - kHour);
    // Both UTC instants of that hour show as 02:30 local.
    EXPECT_EQ(UtcTicksToLocalTicks(repeated - kHour), repeated);
    EXPECT_EQ(UtcTicksToLocalTicks(repeated - 2 * kHour), repeated);
}

TEST(DateTime, TheGamesConventionForLocal) {
    ScopedTimeZone zone("Europe/Berlin");
    const DateTime local = DateTime::LocalFromUtcTicks(kWinterUtc);
    EXPECT_EQ(local.ToUtcTicks(), kWinterUtc);
    EXPECT_EQ(local.ToLocalTicks(), kWinterUtc + kHour);
    const DateTime utc = DateTime::UtcFromTicks(kSummer);
    EXPECT_EQ(utc.ToUtcTicks(), kSummer);
    EXPECT_EQ(utc.ToLocalTicks(), kSummer + 2 * kHour);
}

TEST(DateTime, UnspecifiedIsLocalWallClockAndZeroStaysZero) {
    ScopedTimeZone zone("Europe/Berlin");
    EXPECT_EQ(DateTime{}.ToUtcTicks(), 0);
    EXPECT_EQ(DateTime{}.ToLocalTicks(), 0);
    const DateTime unspecified = DateTime::FromRaw(static_cast<uint64_t>(kSummer));
    EXPECT_EQ(unspecified.ToUtcTicks(), kSummer - 2 * kHour);
    EXPECT_EQ(unspecified.ToLocalTicks(), kSummer);
}

TEST(DateTime, FollowsTz) {
    {
        ScopedTimeZone zone("UTC");
        EXPECT_EQ(UtcTicksToLocalTicks(kWinterUtc), kWinterUtc);
        EXPECT_EQ(LocalTicksToUtcTicks(kWinterUtc), kWinterUtc);
    }
    {
        ScopedTimeZone zone("EST5");  // a POSIX rule: always UTC-5
        EXPECT_EQ(UtcTicksToLocalTicks(kWinterUtc), kWinterUtc - 5 * kHour);
        EXPECT_EQ(LocalTicksToUtcTicks(kWinterUtc - 5 * kHour), kWinterUtc);
        // Clamped at the minimum date rather than going negative.
        EXPECT_EQ(UtcTicksToLocalTicks(0), 0);
    }
}

TEST(DateTime, IsoText) {
    ScopedTimeZone zone("Europe/Berlin");
    EXPECT_EQ(FormatTicksIso(0), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(FormatTicksIso(DateTime::kMaxTicks), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(FormatTicksIso(DateTime::kUnixEpochTicks), "1970-01-01T00:00:00.0000000");
    EXPECT_EQ(FormatTicksIso(kSummer), "2026-06-15T09:45:30.9876543");
    EXPECT_EQ(ToIsoString(DateTime{}), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(ToIsoString(DateTime::UtcFromTicks(kSummer)), "2026-06-15T09:45:30.9876543Z");
    EXPECT_EQ(ToIsoString(DateTime::LocalFromUtcTicks(kWinterUtc)),
              "2026-12-22T18:30:15.1234567+01:00");
    EXPECT_EQ(ToIsoString(DateTime::LocalFromUtcTicks(kSummer)),
              "2026-06-15T11:45:30.9876543+02:00");
    {
        ScopedTimeZone west("EST5");
        EXPECT_EQ(ToIsoString(DateTime::LocalFromUtcTicks(kWinterUtc)),
                  "2026-12-22T12:30:15.1234567-05:00");
    }
}

TEST(DateTime, LeapDays) {
    // 2024-02-29 and 2000-02-29 exist; 1900 was no leap year.
    constexpr int64_t kDay = 24 * kHour;
    const int64_t feb28_2024 = 638446752000000000;  // 2024-02-28T00:00:00
    EXPECT_EQ(FormatTicksIso(feb28_2024), "2024-02-28T00:00:00.0000000");
    EXPECT_EQ(FormatTicksIso(feb28_2024 + kDay), "2024-02-29T00:00:00.0000000");
    EXPECT_EQ(FormatTicksIso(feb28_2024 + 2 * kDay), "2024-03-01T00:00:00.0000000");
    const int64_t feb28_1900 = 599316192000000000;  // 1900-02-28T00:00:00
    EXPECT_EQ(FormatTicksIso(feb28_1900), "1900-02-28T00:00:00.0000000");
    EXPECT_EQ(FormatTicksIso(feb28_1900 + kDay), "1900-03-01T00:00:00.0000000");
}

// A kind-11 stamp holds local wall-clock ticks: in the hour that repeats it means the first,
// daylight-time one; elsewhere it is that wall-clock time, however the zone keeps its clocks.
TEST(DateTime, AKind11StampIsTheLocalWallClockTimeOnTheDaylightSide) {
    constexpr uint64_t kKind11 = DateTime::kLocalBit | DateTime::kUtcBit;
    struct Case {
        const char* zone;
        const char* when;
        int64_t localTicks;
        int64_t utcTicks;
    } cases[] = {
        // Los Angeles, 2026-11-01 01:30 (PDT, then again PST): the PDT one, 08:30Z.
        {"PST8PDT,M3.2.0,M11.1.0", "repeated hour", 639290934000000000, 639291186000000000},
        // Los Angeles, 2026-01-15 12:00: no daylight saving that day, 20:00Z.
        {"PST8PDT,M3.2.0,M11.1.0", "winter", 639040752000000000, 639041040000000000},
        // Berlin, 2026-10-25 02:30 (CEST, then again CET): the CEST one, 00:30Z.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "repeated hour", 639284922000000000, 639284850000000000},
        // Berlin, 2026-07-01 12:00: daylight saving all day, 10:00Z.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "summer", 639185040000000000, 639184968000000000},
        // Tokyo keeps no daylight saving: 2026-07-01 12:00 is 03:00Z.
        {"JST-9", "any day", 639185040000000000, 639184716000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.when);
        ScopedTimeZone zone(c.zone);
        const DateTime stamp = DateTime::FromRaw(kKind11 | static_cast<uint64_t>(c.localTicks));
        EXPECT_EQ(stamp.Kind(), DateTimeKind::Local);
        EXPECT_EQ(stamp.ToUtcTicks(), c.utcTicks);
        EXPECT_EQ(stamp.ToLocalTicks(), c.localTicks);
        // The game's own Local form of the same instant (kind 10) reads the same.
        EXPECT_EQ(DateTime::LocalFromUtcTicks(c.utcTicks).ToLocalTicks(), c.localTicks);
    }
}

TEST(DateTime, AKind11StampShowsItsOwnOffset) {
    ScopedTimeZone zone("PST8PDT,M3.2.0,M11.1.0");
    const DateTime stamp =
        DateTime::FromRaw(DateTime::kLocalBit | DateTime::kUtcBit | uint64_t{639290934000000000});
    EXPECT_EQ(ToIsoString(stamp), "2026-11-01T01:30:00.0000000-07:00");
}

}  // namespace
}  // namespace snaptongue
