#pragma once

#include <cstdint>
#include <string>

namespace snaptongue {

// A time span in ticks as the constant time-span text: [-][d.]hh:mm:ss[.fffffff]
// (29 minutes 59.5 seconds reads "00:29:59.5000000").
std::string FormatTimeSpan(int64_t ticks);

}  // namespace snaptongue
