#pragma once
// Sums of saved counts that stop at the ends of the 32-bit range. A save file may hold any
// value (a hand-edited or hostile one too), and a plain sum past either end is undefined.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

namespace snaptongue {

inline int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt32(int64_t{a} + b);
}

// A sum of up to 2^32 values cannot overflow 64 bits.
inline int32_t SaturatingSum(std::span<const int32_t> values) {
    return SaturateToInt32(std::accumulate(values.begin(), values.end(), int64_t{0}));
}

}  // namespace snaptongue
