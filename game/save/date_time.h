#pragma once
// A point in time as the save file stores it: the 64-bit form of .NET's DateTime.
// Top two bits are the kind, the low 62 bits are ticks (100 ns since 0001-01-01 00:00:00).
// The game's convention for kind Local (bits 10): the ticks are UTC ticks, shown in local time.
// Kind bits 11 are .NET's own Local form for a time in the repeated hour when clocks go back:
// those ticks are local wall-clock ticks, meaning the first (daylight-time) of the two hours.

#include <cstdint>
#include <string>

namespace snaptongue {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
    static constexpr uint64_t kLocalBit = uint64_t{1} << 63;
    static constexpr uint64_t kUtcBit = uint64_t{1} << 62;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the largest date.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    uint64_t raw = 0;  // the eight bytes of the file, as a little-endian number

    static DateTime FromRaw(uint64_t raw) { return DateTime{raw}; }
    // A Local stamp for the given UTC instant, written the game's way.
    static DateTime LocalFromUtcTicks(int64_t utcTicks) {
        return DateTime{kLocalBit | (static_cast<uint64_t>(utcTicks) & kTicksMask)};
    }
    static DateTime UtcFromTicks(int64_t utcTicks) {
        return DateTime{kUtcBit | (static_cast<uint64_t>(utcTicks) & kTicksMask)};
    }

    // Kind bits 10 and 11 are both Local (11 marks the repeated hour of a DST change).
    DateTimeKind Kind() const {
        if (raw & kLocalBit) return DateTimeKind::Local;
        return (raw & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    }
    int64_t Ticks() const { return static_cast<int64_t>(raw & kTicksMask); }
    // Kind bits 11: the ticks are local wall-clock time on the daylight side of a change.
    bool IsLocalWallClock() const { return (raw & (kLocalBit | kUtcBit)) == (kLocalBit | kUtcBit); }

    // The instant as UTC ticks. Unspecified stamps are taken as local wall-clock time
    // (the zero default stays zero: the minimum date, earlier than any now), and so are
    // kind-11 stamps, on the daylight side of the hour that repeats.
    int64_t ToUtcTicks() const;
    // The wall-clock ticks of this instant in the local time zone (for display).
    int64_t ToLocalTicks() const;

    bool operator==(const DateTime&) const = default;
};

// Local time zone conversions through the C library (honours TZ). A wall-clock time in the
// hour that repeats when clocks go back is read as standard time, as .NET does, unless
// `daylightWhenRepeated` asks for the first, daylight-time one.
int64_t UtcTicksToLocalTicks(int64_t utcTicks);
int64_t LocalTicksToUtcTicks(int64_t localTicks, bool daylightWhenRepeated = false);

const char* DateTimeKindName(DateTimeKind kind);

// Ticks as "yyyy-MM-ddTHH:mm:ss.fffffff" (no zone suffix); ticks are clamped to 0..MaxTicks.
std::string FormatTicksIso(int64_t ticks);
// The stamp as .NET's round-trip ("o") text, the game's convention for Local: the local
// wall-clock time of the UTC instant with its UTC offset ("+01:00"); Utc ends in "Z";
// Unspecified has no suffix.
std::string ToIsoString(DateTime stamp);

}  // namespace snaptongue
