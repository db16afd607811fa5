#pragma once
// Shared helpers of the save-file tests: the fixtures, a scoped time zone, byte patching.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/save/save_codec.h"
#include "game/save/save_json.h"

namespace snaptongue::testing {

inline std::string FixturePath(const std::string& name) {
    return std::string(SNAPTONGUE_TEST_DATA) + "/savefiles/" + name;
}

inline std::vector<uint8_t> ReadFixtureBytes(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadFixtureText(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record a fixture's JSON describes (its "raw" stamp bytes included).
inline SaveData FixtureJsonData(const std::string& stem) {
    SaveData data;
    SaveJsonError error;
    EXPECT_TRUE(SaveDataFromJson(ReadFixtureText(stem + ".json"), data, error))
        << stem << ".json: " << error.Describe();
    return data;
}

// Sets TZ for the scope and restores it afterwards. Europe/Berlin falls back to its POSIX rule
// (the same offsets for the fixtures' dates) when the tz database is not installed.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(std::string zone) {
        if (const char* old = getenv("TZ")) old_ = old;
        if (zone == "Europe/Berlin" && access("/usr/share/zoneinfo/Europe/Berlin", R_OK) != 0) {
            zone = "CET-1CEST,M3.5.0,M10.5.0/3";
        }
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> old_;
};

inline uint64_t LoadU64(const std::vector<uint8_t>& b, std::size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

inline void StoreI32(std::vector<uint8_t>& b, std::size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// Equality with highScore compared by bit pattern (NaN == NaN of the same bits).
inline bool SameRecord(const SaveData& a, const SaveData& b) {
    SaveData x = a;
    SaveData y = b;
    const bool sameBits =
        std::bit_cast<uint32_t>(x.highScore) == std::bit_cast<uint32_t>(y.highScore);
    x.highScore = y.highScore = 0;
    return sameBits && x == y;
}

// The fixtures that decode to the record; short-arrays.sav is the one that does not.
inline const std::vector<std::string>& ValidFixtureStems() {
    static const std::vector<std::string> stems = {
        "fresh", "progress", "utc-stamp", "kindless-stamp", "negative-values", "old-library"};
    return stems;
}

}  // namespace snaptongue::testing
