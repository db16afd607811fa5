// The JSON form of the record: the fixtures' text exactly, and a strict reader.

#include "game/save/save_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "game/save/save_codec.h"
#include "tests/save/save_test_support.h"
#include "tools/save_tool/random_record.h"

namespace snaptongue {
namespace {

using testing::FixtureJsonData;
using testing::ReadFixtureText;
using testing::SameRecord;
using testing::ScopedTimeZone;

TEST(SaveJson, WritesTheFixturesTextForNonLocalStamps) {
    ScopedTimeZone zone("Europe/Berlin");
    // Fixtures with a Local stamp are left out: their raw bits hold wall-clock ticks, which the
    // codec takes as UTC, so the text written back would show another time.
    for (const char* stem : {"fresh", "utc-stamp", "kindless-stamp", "negative-values"}) {
        const std::string text = ReadFixtureText(std::string(stem) + ".json");
        SaveData data;
        SaveJsonError error;
        ASSERT_TRUE(SaveDataFromJson(text, data, error)) << stem << ": " << error.Describe();
        EXPECT_EQ(SaveDataToJson(data), text) << stem;
    }
}

TEST(SaveJson, LocalStampByTheGamesConvention) {
    ScopedTimeZone zone("Europe/Berlin");
    SaveData d;
    // The JSON shows both sides of the conversion: "ticks" is Berlin wall-clock time,
    // 36'000'000'000 more than "utcTicks", while "raw" is the UTC count with bit 63 set.
    d.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(639335574151234567);  // 17:30:15Z
    const std::string json = SaveDataToJson(d);
    EXPECT_NE(json.find("\"lifeResetTimeStamp\": {\"kind\": \"Local\", \"ticks\": "
                        "639335610151234567, \"raw\": \"0x88DF60513D8E0407\", \"utcTicks\": "
                        "639335574151234567, \"iso\": \"2026-12-22T18:30:15.1234567+01:00\"}"),
              std::string::npos)
        << json;
}

TEST(SaveJson, ReadsEveryFixturesJson) {
    ScopedTimeZone zone("Europe/Berlin");
    for (const std::string& stem : testing::ValidFixtureStems()) {
        SaveData data;
        SaveJsonError error;
        EXPECT_TRUE(SaveDataFromJson(ReadFixtureText(stem + ".json"), data, error))
            << stem << ": " << error.Describe();
    }
    // 500 elements cannot be the record.
    SaveData data;
    SaveJsonError error;
    EXPECT_FALSE(SaveDataFromJson(ReadFixtureText("short-arrays.json"), data, error));
    // The reason names both counts, the 500 found and the 1000 required, so a reader that padded
    // short arrays would fail here.
    EXPECT_NE(error.reason.find("500 elements; the record's array has 1000"), std::string::npos)
        << error.Describe();
}

TEST(SaveJson, RoundTripOfRandomRecordsIsExact) {
    // The text carries the raw bits of the stamp, so the result must be exact in each zone, even
    // for a Local time that occurs twice when the clocks go back.
    for (const char* tz : {"Europe/Berlin", "UTC", "EST5EDT"}) {
        ScopedTimeZone zone(tz);
        for (uint64_t seed = 0; seed < 300; ++seed) {
            // Arbitrary float bits are switched off because the text has one word for NaN: its
            // sign and payload would be lost and SameRecord could not hold.
            const SaveData d = RandomSaveRecord(seed, {.anyFloatBits = false});
            SaveData back;
            SaveJsonError error;
            ASSERT_TRUE(SaveDataFromJson(SaveDataToJson(d), back, error))
                << tz << " seed " << seed << ": " << error.Describe();
            ASSERT_TRUE(SameRecord(back, d)) << tz << " seed " << seed;
        }
    }
}

TEST(SaveJson, Floats) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is the shortest that reads back to the same float, hence 0.1 and not its longer
    // exact value. JSON has no numbers for infinities and NaN, so they are written as strings.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {3.25f, "3.25"},
        {0.1f, "0.1"},
        {16777216.0f, "16777216"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToJson(c.value), c.text);
        SaveData d;
        d.highScore = c.value;
        SaveData back;
        SaveJsonError error;
        ASSERT_TRUE(SaveDataFromJson(SaveDataToJson(d), back, error)) << error.Describe();
        // NaN has a branch of its own because whatever pattern goes in, one fixed pattern comes
        // back.
        if (std::isnan(c.value)) {
            EXPECT_EQ(std::bit_cast<uint32_t>(back.highScore), 0xFFC00000u);  // .NET's float.NaN
        } else {
            // Compared as bits, since 0.0f == -0.0f would hide a lost sign.
            EXPECT_EQ(std::bit_cast<uint32_t>(back.highScore), std::bit_cast<uint32_t>(c.value))
                << c.text;
        }
    }
}

// ------------------------------------------------------------------------ strictness

// Edits the fresh fixture's JSON text: replaces the first `from` with `to`.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = ReadFixtureText("fresh.json");
    const std::size_t at = text.find(from);
    // A needle that no longer matches the fixture is reported here, and the text is returned
    // unedited. The test below would then fail a second time, because the fresh text is accepted.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Serves as a search text, so it has to match the stamp in fresh.json character for character,
// spaces included.
const std::string kStamp =
    R"({"kind": "Unspecified", "ticks": 0, "raw": "0x0000000000000000", "iso": "0001-01-01T00:00:00.0000000"})";

struct BadCase {
    const char* name;
    // A function, so that the fixture is read and edited while the test runs. An EXPECT inside
    // Edited then counts for that test and does not run during static initialization.
    std::function<std::string()> text;
    const char* reasonPart;
};

// Many cases sit just past a limit: 2147483648 is one more than the largest Int32, and
// 3155378976000000000 ticks is one past the last valid date. For 01 the reader takes 0 as the
// whole number and then meets a 1 where a comma or brace must stand, which explains that reason.
// 1e39 is a valid number, but above the largest float of about 3.4e38.
const BadCase kBadCases[] = {
    {"empty", [] { return std::string(); }, "expected the record object"},
    {"not an object", [] { return std::string("[1, 2]"); }, "expected the record object"},
    {"text after", [] { return ReadFixtureText("fresh.json") + "x"; }, "text after the record"},
    {"unknown member", [] { return Edited("\"last_page\"", "\"lastPage\""); },
     "unknown member \"lastPage\""},
    {"missing member", [] { return Edited("  \"last_page\": 1,\n", ""); },
     "member \"last_page\" is missing"},
    {"member twice",
     [] { return Edited("\"last_page\": 1,", "\"last_page\": 1, \"last_page\": 1,"); },
     "appears twice"},
    {"int out of range", [] { return Edited("\"last_page\": 1", "\"last_page\": 2147483648"); },
     "\"last_page\": expected a whole number"},
    {"int with a fraction", [] { return Edited("\"last_page\": 1", "\"last_page\": 1.0"); },
     "expected a whole number"},
    {"int with leading zero", [] { return Edited("\"last_page\": 1", "\"last_page\": 01"); },
     "expected ',' or '}'"},
    {"bool as a number", [] { return Edited("\"clickMethod\": false", "\"clickMethod\": 0"); },
     "expected true or false"},
    {"float as text", [] { return Edited("\"highScore\": 0", "\"highScore\": \"zero\""); },
     "expected a number, \"NaN\""},
    {"float out of range", [] { return Edited("\"highScore\": 0", "\"highScore\": 1e39"); },
     "out of the range of a 32-bit float"},
    {"array too short",
     [] {
         // Ten values with the closing bracket occur first at showBiomeTransition; the longer
         // bug_Tutorial list does not match, since a comma follows its tenth value.
         return Edited("[true, true, true, true, true, true, true, true, true, true]", "[true]");
     },
     "1 elements; the record's array has 10"},
    {"array too long",
     [] {
         return Edited("[true, true, true, true, true, true, true, true, true, true]",
                       "[true, true, true, true, true, true, true, true, true, true, true]");
     },
     "more than 10 elements"},
    {"null array",
     [] { return Edited("[true, true, true, true, true, true, true, true, true, true]", "null"); },
     "the record has every array"},
    {"stamp without kind", [] { return Edited(kStamp, R"({"ticks": 0})"); }, "\"kind\" is missing"},
    {"stamp without ticks", [] { return Edited(kStamp, R"({"kind": "Utc"})"); },
     "\"ticks\" is missing"},
    {"stamp of another kind", [] { return Edited(kStamp, R"({"kind": "local", "ticks": 0})"); },
     "kind must be"},
    {"stamp with an unknown key",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 0, "offset": 0})"); },
     "unknown member \"offset\""},
    {"ticks past the largest date",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 3155378976000000000})"); },
     "ticks out of the range"},
    {"negative ticks", [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": -1})"); },
     "ticks out of the range"},
    {"raw of another kind",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 0, "raw": "0x0000000000000000"})"); },
     "kind bits say Unspecified, \"kind\" says Utc"},
    {"raw of other ticks",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 5, "raw": "0x4000000000000006"})"); },
     "do not agree with \"ticks\" 5"},
    {"raw not hex",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 5, "raw": "0x40000000000000G6"})"); },
     "expected \"0x\" followed by 1 to 16 hex digits"},
    {"raw too long",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 5, "raw": "0x40000000000000005"})"); },
     "expected \"0x\" followed by 1 to 16 hex digits"},
    {"raw past the largest date",
     [] { return Edited(kStamp, R"({"kind": "Utc", "ticks": 5, "raw": "0x7FFFFFFFFFFFFFFF"})"); },
     "past the largest date"},
    {"bad escape", [] { return Edited("\"last_page\"", "\"last\\qpage\""); }, "bad escape"},
    {"lone surrogate", [] { return Edited("\"last_page\"", "\"\\ud800\""); }, "lone surrogate"},
    {"unterminated", [] { return std::string("{\"highScore"); }, "unterminated string"},
    {"control character", [] { return Edited("\"last_page\"", "\"last\npage\""); },
     "control character"},
    {"bad UTF-8", [] { return Edited("\"last_page\"", "\"last\xFFpage\""); }, "not UTF-8"},
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonBadTest, IsRefused) {
    const BadCase& c = GetParam();
    SaveData data;
    SaveJsonError error;
    ASSERT_FALSE(SaveDataFromJson(c.text(), data, error)) << c.name;
    EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos)
        << c.name << ": " << error.Describe();
    // Positions count from 1, and this holds for empty input too.
    EXPECT_GE(error.line, 1);
    EXPECT_GE(error.column, 1);
}

// The names must still differ once each character other than a letter or digit has become an
// underscore.
INSTANTIATE_TEST_SUITE_P(Strict, JsonBadTest, ::testing::ValuesIn(kBadCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(SaveJson, ErrorPosition) {
    SaveData data;
    SaveJsonError error;
    ASSERT_FALSE(SaveDataFromJson(Edited("\"last_page\": 1", "\"last_page\": x"), data, error));
    EXPECT_EQ(error.line, 11);
    // Two spaces, eleven characters for the quoted name, a colon and a space fill columns 1 to 15,
    // so the error points at the x itself and not at the member's start.
    EXPECT_EQ(error.column, 16);
    EXPECT_EQ(error.Describe(), "line 11, column 16: \"last_page\": expected a number");
}

TEST(SaveJson, StampInputs) {
    ScopedTimeZone zone("Europe/Berlin");
    // Puts the given object in place of the fresh stamp and returns the stored 64 bits: the kind
    // in the top two, the ticks in the low 62.
    auto stampOf = [](const std::string& stamp) {
        SaveData data;
        SaveJsonError error;
        EXPECT_TRUE(SaveDataFromJson(Edited(kStamp, stamp), data, error)) << error.Describe();
        return data.lifeResetTimeStamp.raw;
    };
    // No raw: Local ticks are Berlin wall-clock time, stored as UTC ticks with bit 63.
    EXPECT_EQ(stampOf(R"({"kind": "Local", "ticks": 639335610151234567})"),
              0x8000000000000000ull | 639335574151234567ull);
    // Utc sets bit 62, which turns the leading 08 of the tick count into 48. No time zone is
    // applied, unlike for Local.
    EXPECT_EQ(stampOf(R"({"kind": "Utc", "ticks": 639171135309876543})"), 0x48DECAC2D6D40D3Full);
    EXPECT_EQ(stampOf(R"({"kind": "Unspecified", "ticks": 639171135309876543})"),
              0x08DECAC2D6D40D3Full);
    // Raw given: its bytes exactly, kind bits 11 included; a Local "ticks" is not held to it.
    EXPECT_EQ(stampOf(R"({"kind": "Local", "ticks": 1, "raw": "0xC8DF60599F526C07"})"),
              0xC8DF60599F526C07ull);
    // "utcTicks" and "iso" may be present but have no say: 3 and "x" contradict the raw value and
    // are still accepted.
    EXPECT_EQ(
        stampOf(
            R"({"kind": "Local", "ticks": 0, "raw": "0x88DF60599F526C07", "utcTicks": 3, "iso": "x"})"),
        0x88DF60599F526C07ull);
    // "ticks" comes before "kind" here, so the raw value can be checked against the two only once
    // the whole object is read. Utc ticks must agree with it: 7 matches the low bits of the raw
    // value.
    EXPECT_EQ(stampOf(R"({"ticks": 7, "kind": "Utc", "raw": "0x4000000000000007"})"),
              0x4000000000000007ull);
}

TEST(SaveJson, WhitespaceAndOrderAreFree) {
    ScopedTimeZone zone("Europe/Berlin");
    // Members in reverse order, compact, CRLF line ends: the same record.
    SaveData want;
    SaveJsonError error;
    ASSERT_TRUE(SaveDataFromJson(ReadFixtureText("progress.json"), want, error));
    std::string text = "{";
    const std::string json = SaveDataToJson(want);
    std::vector<std::string> lines;
    // Starts behind the opening brace and its line break. The loop ends two characters before the
    // end, at the closing brace, so `lines` holds only member lines; this relies on SaveDataToJson
    // giving each member a line of its own, arrays included.
    std::size_t start = 2;
    while (start < json.size() - 2) {
        std::size_t end = json.find('\n', start);
        std::string line = json.substr(start, end - start);
        // The last member has no comma and the others do. Removing it lets the reversed text place
        // its own separators.
        if (line.back() == ',') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // The separator goes in front of each line but the first, so no comma is left before the
        // closing brace.
        text += (it == lines.rbegin() ? "" : ",\r\n") + *it;
    }
    text += "}";
    SaveData got;
    ASSERT_TRUE(SaveDataFromJson(text, got, error)) << error.Describe();
    EXPECT_TRUE(SameRecord(got, want));
}

}  // namespace
}  // namespace snaptongue
