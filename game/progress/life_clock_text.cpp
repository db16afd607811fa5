#include "game/progress/life_clock_text.h"

#include <cstdio>

#include "game/save/date_time.h"

namespace snaptongue {

std::string FormatTimeSpan(int64_t ticks) {
    std::string text;
    // Work on the magnitude as unsigned so that the most negative span does not overflow.
    uint64_t rest = static_cast<uint64_t>(ticks);
    if (ticks < 0) {
        text += '-';
        rest = 0 - rest;
    }
    const uint64_t perSecond = DateTime::kTicksPerSecond;
    // Ticks short of a whole second, split off first so that the fields below work on whole
    // seconds.
    const uint64_t fraction = rest % perSecond;
    uint64_t seconds = rest / perSecond;
    const uint64_t days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", static_cast<unsigned>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    text += buffer;
    if (fraction != 0) {
        // The zero padding keeps the place value: 5 leftover ticks read ".0000005", not ".5".
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

std::string FormatLifeCountdown(int64_t ticks) {
    // Division drops the part second, so a countdown with 0.9 seconds left already reads "0:00".
    const int64_t seconds = ticks / DateTime::kTicksPerSecond;
    // Whole days fall away here: 25 hours 3 minutes is 90180 seconds, giving hours 25 % 24 = 1 and
    // minutes 1503 % 60 = 3, shown as "1:3".
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    char buffer[32];
    if (hours == 0) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld:%lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes));
    }
    return buffer;
}

}  // namespace snaptongue
