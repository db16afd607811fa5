#include "game/save/date_time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace snaptongue {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t ClampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// The local zone's UTC offset in seconds at the UTC instant `unixSeconds`, and whether
// daylight-saving time is in force then.
long OffsetAt(int64_t unixSeconds, bool* isDst = nullptr) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return 0;
    if (isDst != nullptr) *isDst = tm.tm_isdst > 0;
    return tm.tm_gmtoff;
}

// Civil date of a day count since 1970-01-01 (H. Hinnant's algorithm).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

}  // namespace

int64_t UtcTicksToLocalTicks(int64_t utcTicks) {
    const int64_t seconds =
        FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond);
    return ClampTicks(utcTicks + OffsetAt(seconds) * DateTime::kTicksPerSecond);
}

int64_t LocalTicksToUtcTicks(int64_t localTicks, bool daylightWhenRepeated) {
    // A wall-clock time maps to the UTC instant t with t + offset(t) = local. Try the offsets in
    // force a day before and a day after (the zone's two sides of any nearby change).
    const int64_t local =
        FloorDiv(localTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond);
    const long before = OffsetAt(local - 86'400);
    const long after = OffsetAt(local + 86'400);
    bool beforeDst = false;
    bool afterDst = false;
    const bool beforeFits = OffsetAt(local - before, &beforeDst) == before;
    const bool afterFits = OffsetAt(local - after, &afterDst) == after;
    long offset;
    if (beforeFits && afterFits && before != after) {
        // The repeated hour: standard time, as .NET reads an ambiguous local time, or daylight.
        const bool beforeIsDaylight = beforeDst && !afterDst;
        offset = beforeIsDaylight == daylightWhenRepeated ? before : after;
    } else if (beforeFits) {
        offset = before;
    } else if (afterFits) {
        offset = after;
    } else {
        offset = before;  // the skipped hour: read with the offset before the change
    }
    return ClampTicks(localTicks - offset * DateTime::kTicksPerSecond);
}

int64_t DateTime::ToUtcTicks() const {
    if (IsLocalWallClock()) return LocalTicksToUtcTicks(Ticks(), true);
    switch (Kind()) {
        case DateTimeKind::Local:
        case DateTimeKind::Utc:
            return Ticks();
        case DateTimeKind::Unspecified:
            return Ticks() == 0 ? 0 : LocalTicksToUtcTicks(Ticks());
    }
    return Ticks();
}

int64_t DateTime::ToLocalTicks() const {
    if (IsLocalWallClock()) return Ticks();
    switch (Kind()) {
        case DateTimeKind::Local:
        case DateTimeKind::Utc:
            return UtcTicksToLocalTicks(Ticks());
        case DateTimeKind::Unspecified:
            return Ticks();
    }
    return Ticks();
}

const char* DateTimeKindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Unspecified:
            return "Unspecified";
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
    }
    return "Unspecified";
}

std::string FormatTicksIso(int64_t ticks) {
    ticks = ClampTicks(ticks);
    const int64_t days = ticks / kTicksPerDay;
    const int64_t inDay = ticks % kTicksPerDay;
    int64_t year = 0;
    unsigned month = 0, day = 0;
    // Day 0 is 0001-01-01; 1970-01-01 is day 719162.
    CivilFromDays(days - 719'162, year, month, day);
    const int64_t seconds = inDay / DateTime::kTicksPerSecond;
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(year), month, day, static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(inDay % DateTime::kTicksPerSecond));
    return text;
}

std::string ToIsoString(DateTime stamp) {
    switch (stamp.Kind()) {
        case DateTimeKind::Unspecified:
            return FormatTicksIso(stamp.Ticks());
        case DateTimeKind::Utc:
            return FormatTicksIso(stamp.Ticks()) + "Z";
        case DateTimeKind::Local:
            break;
    }
    const int64_t local = stamp.ToLocalTicks();
    const int64_t minutes = (local - stamp.ToUtcTicks()) / DateTime::kTicksPerMinute;
    const int64_t a = minutes < 0 ? -minutes : minutes;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                  static_cast<long long>(a / 60), static_cast<long long>(a % 60));
    return FormatTicksIso(local) + zone;
}

}  // namespace snaptongue
