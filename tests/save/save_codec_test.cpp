// The save codec against the fixtures made by an independent serializer, and round trips.

#include "game/save/save_codec.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/save/save_json.h"
#include "tests/save/save_test_support.h"
#include "tools/save_tool/random_record.h"

namespace snaptongue {
namespace {

using testing::FixtureJsonData;
using testing::LoadU64;
using testing::ReadFixtureBytes;
using testing::ReadFixtureText;
using testing::SameRecord;
using testing::ScopedTimeZone;

// 63 characters, two fewer than the default name. Everything behind the name therefore sits two
// bytes earlier in old-library.sav, such as the stamp at 542 instead of 544.
constexpr std::string_view kOldLibraryName =
    "OldBuild, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Uses EXPECT because ASSERT needs a function returning void. After a failure the test goes on
// with whatever `decoded` holds, so later mismatches may only be a consequence of the first.
DecodedSave MustDecode(const std::vector<uint8_t>& bytes) {
    DecodedSave decoded;
    SaveDecodeError error;
    EXPECT_TRUE(DecodeSaveData(bytes, decoded, error)) << error.Describe();
    return decoded;
}

// Drops "raw" from the stamp object of a fixture's JSON: the values as their writer meant them.
std::string WithoutRaw(std::string json) {
    // The erased length is that of a sample with 16 hex digits, so the fixture must write "raw" in
    // just that width. If the key is absent, erase throws on npos after the failure is reported.
    const std::size_t at = json.find(", \"raw\": \"0x");
    EXPECT_NE(at, std::string::npos);
    json.erase(at, std::string(", \"raw\": \"0x0000000000000000\"").size());
    return json;
}

class FixtureTest : public ::testing::TestWithParam<std::string> {
  protected:
    // Local stamps convert through the process time zone, so it is pinned for the length of each
    // test; otherwise the expected values would depend on the machine.
    ScopedTimeZone zone_{"Europe/Berlin"};
};

TEST_P(FixtureTest, ReadsAsItsJsonValues) {
    const std::string stem = GetParam();
    const DecodedSave decoded = MustDecode(ReadFixtureBytes(stem + ".sav"));
    EXPECT_TRUE(SameRecord(decoded.data, FixtureJsonData(stem)));
    EXPECT_EQ(decoded.libraryName, stem == "old-library" ? kOldLibraryName : kSaveLibraryName);
}

TEST_P(FixtureTest, ReEncodesToItsOwnBytesUnderItsOwnLibraryName) {
    const std::string stem = GetParam();
    const std::vector<uint8_t> bytes = ReadFixtureBytes(stem + ".sav");
    const DecodedSave decoded = MustDecode(bytes);
    EXPECT_EQ(EncodeSaveData(decoded.data, decoded.libraryName), bytes);
    EXPECT_EQ(EncodedSaveSize(decoded.libraryName), bytes.size());
}

// The fixture's values as their writer meant them (a Local stamp as Berlin wall-clock time),
// written the game's way: the fixture's bytes, except that a Local stamp holds UTC ticks.
TEST_P(FixtureTest, WritingItsValuesGivesItsBytes) {
    const std::string stem = GetParam();
    const std::vector<uint8_t> want = ReadFixtureBytes(stem + ".sav");
    // With "raw" removed, the stamp has to be worked out from "kind" and "ticks". With it the
    // reader would take the given bits, and the conversion would go untested.
    SaveData data;
    SaveJsonError error;
    ASSERT_TRUE(SaveDataFromJson(WithoutRaw(ReadFixtureText(stem + ".json")), data, error))
        << error.Describe();
    const std::string_view library = stem == "old-library" ? kOldLibraryName : kSaveLibraryName;
    std::vector<uint8_t> got = EncodeSaveData(data, library);
    // Fatal, because the stamp is read and patched at a fixed offset below.
    ASSERT_EQ(got.size(), want.size());
    const std::size_t stampAt = stem == "old-library" ? 542 : 544;
    if (DateTime::FromRaw(LoadU64(want, stampAt)).Kind() == DateTimeKind::Local) {
        // 2026-12-22 18:30:15.1234567 in Berlin is 17:30:15.1234567Z.
        EXPECT_EQ(LoadU64(got, stampAt), 0x8000000000000000ull | 639335574151234567ull);
        // The fixture stores the Local wall-clock ticks, the codec UTC ticks, one hour or
        // 36'000'000'000 ticks less in December. After that difference is checked above, the
        // fixture's stamp is copied over so that the final comparison covers all the other bytes.
        std::copy_n(want.begin() + static_cast<std::ptrdiff_t>(stampAt), 8,
                    got.begin() + static_cast<std::ptrdiff_t>(stampAt));
    }
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTest, ::testing::ValuesIn(testing::ValidFixtureStems()),
                         [](const auto& info) {
                             // Test names cannot hold a hyphen: "utc-stamp" becomes utc_stamp.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(SaveCodecFixtures, ProgressValuesByHand) {
    ScopedTimeZone zone("Europe/Berlin");
    const SaveData d = MustDecode(ReadFixtureBytes("progress.sav")).data;
    EXPECT_EQ(d.highestHangryWave, 87);
    EXPECT_TRUE(d.clickMethod);
    EXPECT_TRUE(d.tutorialComplete_Campaign);
    EXPECT_FALSE(d.tutorialComplete_Timer_Tap);
    EXPECT_TRUE(d.tutorialComplete_Timer_Throw);
    EXPECT_FALSE(d.showBiomeTransition[0]);
    EXPECT_TRUE(d.showBiomeTransition[9]);
    EXPECT_EQ(d.life_count_regular, 1);
    EXPECT_EQ(d.current_level, 27);
    // Neighbouring elements with different values pin the index: an array read one element off
    // would fail one of the two checks. The same goes for the pairs of bug_Tutorial and
    // achievementWon.
    EXPECT_EQ(d.stars_per_level[26], 3);
    EXPECT_EQ(d.stars_per_level[27], 0);
    EXPECT_EQ(d.starBank, 41);
    EXPECT_EQ(d.powerUp_Hangry, 2);
    EXPECT_EQ(d.powerUp_Swollen, 5);
    EXPECT_EQ(d.bugKills, 1234);
    EXPECT_FALSE(d.bug_Tutorial[12]);
    EXPECT_TRUE(d.bug_Tutorial[13]);
    EXPECT_EQ(d.biome, 2);
    EXPECT_TRUE(d.achievementWon[14]);
    EXPECT_FALSE(d.achievementWon[15]);
    // The game's convention: the low 62 bits are UTC ticks, 18:30:15Z = 19:30:15 in Berlin.
    EXPECT_EQ(d.lifeResetTimeStamp.raw, 0x88DF60599F526C07ull);
    EXPECT_EQ(d.lifeResetTimeStamp.Kind(), DateTimeKind::Local);
    EXPECT_EQ(d.lifeResetTimeStamp.ToUtcTicks(), 639335610151234567);
    // One hour at 10,000,000 ticks a second is 36'000'000'000 ticks, the winter offset of Berlin.
    EXPECT_EQ(d.lifeResetTimeStamp.ToLocalTicks(), 639335610151234567 + 36'000'000'000);
    EXPECT_EQ(ToIsoString(d.lifeResetTimeStamp), "2026-12-22T19:30:15.1234567+01:00");
}

TEST(SaveCodecFixtures, NegativeValuesByHand) {
    const SaveData d = MustDecode(ReadFixtureBytes("negative-values.sav")).data;
    EXPECT_EQ(d.highScore, 3.25f);
    EXPECT_EQ(d.life_count_regular, -1);
    EXPECT_EQ(d.starBank, -3);
    EXPECT_EQ(d.powerUp_Swollen, -2);
    EXPECT_EQ(d.bugKills, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value has
    // no direct literal.
    EXPECT_EQ(d.stars_hangry_lifetime, -2147483647 - 1);
    EXPECT_EQ(d.points_per_level[0], 2147483647);
    EXPECT_EQ(d.points_per_level[999], -2147483647 - 1);
}

TEST(SaveCodecFixtures, StampKindsByHand) {
    const SaveData utc = MustDecode(ReadFixtureBytes("utc-stamp.sav")).data;
    EXPECT_EQ(utc.lifeResetTimeStamp.Kind(), DateTimeKind::Utc);
    // The same tick count as in the kindless file below, so the two stamps differ only in their
    // top two bits, 01 for Utc and 00 for Unspecified.
    EXPECT_EQ(utc.lifeResetTimeStamp.Ticks(), 639171135309876543);
    const SaveData unspecified = MustDecode(ReadFixtureBytes("kindless-stamp.sav")).data;
    EXPECT_EQ(unspecified.lifeResetTimeStamp.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(unspecified.lifeResetTimeStamp.Ticks(), 639171135309876543);
    const SaveData fresh = MustDecode(ReadFixtureBytes("fresh.sav")).data;
    EXPECT_EQ(fresh.lifeResetTimeStamp.raw, 0u);
}

TEST(SaveCodecFixtures, FreshIsTheNewFileRecord) {
    // Any change to a default value in SaveData that is not filled in below breaks this test,
    // since the result is compared with the whole file.
    SaveData fresh;  // constructor defaults, then InitTrophy, InitBug_Tutorial, InitCutScenes
    fresh.trophyWon.fill(false);
    fresh.bug_Tutorial.fill(true);
    fresh.showBiomeTransition.fill(true);
    EXPECT_EQ(EncodeSaveData(fresh), ReadFixtureBytes("fresh.sav"));
}

TEST(SaveCodecFixtures, ShortArraysIsRefused) {
    DecodedSave decoded;
    SaveDecodeError error;
    ASSERT_FALSE(DecodeSaveData(ReadFixtureBytes("short-arrays.sav"), decoded, error));
    EXPECT_EQ(error.offset, 638u);  // the Length field of the stars_per_level array
    EXPECT_NE(error.reason.find("stars_per_level"), std::string::npos) << error.reason;
    EXPECT_NE(error.reason.find("500"), std::string::npos) << error.reason;
    EXPECT_NE(error.reason.find("other array lengths"), std::string::npos) << error.reason;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.Describe().rfind("at offset 638: ", 0), 0u) << error.Describe();
}

TEST(SaveCodecLayout, FixedOffsetsOfTheFixtures) {
    SaveData d;
    // Eight different bytes, so a swapped or shifted byte order would show.
    d.lifeResetTimeStamp = DateTime::FromRaw(0x1122334455667788ull);
    d.stars_per_level[0] = 0x01020304;
    const std::vector<uint8_t> bytes = EncodeSaveData(d);
    // 613 bytes up to the arrays, then records of 20, 4010, 4010, 60, 110 and 110 bytes, then one
    // byte of MessageEnd: 8934. The size does not depend on the values, only on the library name.
    ASSERT_EQ(bytes.size(), 8934u);
    EXPECT_EQ(LoadU64(bytes, 544), 0x1122334455667788ull);
    EXPECT_EQ(bytes[613], 0x0F);                         // the first array record
    EXPECT_EQ(bytes[643], 0x04);                         // stars_per_level[0], little-endian
    EXPECT_EQ(bytes[8933], 0x0B);                        // MessageEnd
    EXPECT_EQ(EncodedSaveSize(kOldLibraryName), 8932u);  // two characters shorter
}

TEST(SaveCodecRoundTrip, ManySeededRandomRecordsAreExact) {
    // Kept across the rounds, so EncodeSaveDataInto gets a buffer that still holds the previous
    // record. If it appended instead of replacing, the second round would fail.
    std::vector<uint8_t> again;
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        const SaveData d = RandomSaveRecord(seed);
        const std::vector<uint8_t> bytes = EncodeSaveData(d);
        ASSERT_EQ(bytes.size(), 8934u);
        DecodedSave decoded;
        SaveDecodeError error;
        ASSERT_TRUE(DecodeSaveData(bytes, decoded, error))
            << "seed " << seed << ": " << error.Describe();
        ASSERT_TRUE(SameRecord(decoded.data, d)) << "seed " << seed;
        EncodeSaveDataInto(decoded.data, again);
        ASSERT_EQ(again, bytes) << "seed " << seed;
    }
}

TEST(SaveCodecRoundTrip, AnyLibraryName) {
    const SaveData d = RandomSaveRecord(7);
    // The lengths cross the steps of the 7-bit length prefix: 127 fits one byte (7F), 128 needs
    // two (80 01) and 20000 needs three (A0 9C 01). The last name has 12 characters but 13 bytes,
    // so a prefix that counted characters would be caught.
    for (const std::string& name : {std::string("X"), std::string(127, 'a'), std::string(128, 'b'),
                                    std::string(20000, 'c'), std::string("Fr\xC3\xB6sche, V=1")}) {
        const std::vector<uint8_t> bytes = EncodeSaveData(d, name);
        EXPECT_EQ(bytes.size(), EncodedSaveSize(name));
        const DecodedSave decoded = MustDecode(bytes);
        EXPECT_EQ(decoded.libraryName, name);
        EXPECT_TRUE(SameRecord(decoded.data, d));
    }
}

}  // namespace
}  // namespace snaptongue
