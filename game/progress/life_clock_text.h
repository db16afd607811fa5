#pragma once

#include <cstdint>
#include <string>

namespace snaptongue {

// A time span in ticks as the constant time-span text: [-][d.]hh:mm:ss[.fffffff]
// (29 minutes 59.5 seconds reads "00:29:59.5000000").
std::string FormatTimeSpan(int64_t ticks);

// The lives panel's countdown: minutes and two-digit seconds under an hour ("29:59", "9:05",
// "0:00"), else hours and minutes without leading zeros ("1:5"); days are not shown.
std::string FormatLifeCountdown(int64_t ticks);

}  // namespace snaptongue
