#pragma once
// Angles good to a hundred-thousandth of a radian at a fraction of libm's cost, for the fan of
// aims, which only uses them to narrow down the aims worth testing (and widens its window by
// kFastAngleError, so it tests every aim the exact angles would have it test).

#include <cmath>
#include <numbers>

namespace snaptongue::app {

// Their largest error, radians, with room for the float rounding.
inline constexpr float kFastAngleError = 1e-4f;

// atan2(y, x): the polynomial of Abramowitz and Stegun 4.4.49 (within 1e-5 on [-1, 1]) and the
// octants' symmetries.
inline float FastAtan2(float y, float x) {
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    if (ax == 0 && ay == 0) return 0;
    const bool steep = ay > ax;
    const float z = steep ? ax / ay : ay / ax;
    const float z2 = z * z;
    float a = z * (0.9998660f +
                   z2 * (-0.3302995f + z2 * (0.1801410f + z2 * (-0.0851330f + z2 * 0.0208351f))));
    if (steep) a = std::numbers::pi_v<float> / 2 - a;
    if (x < 0) a = std::numbers::pi_v<float> - a;
    return y < 0 ? -a : a;
}

// asin(s) for s in [0, 1).
inline float FastAsin(float s) {
    return FastAtan2(s, std::sqrt(1 - s * s));
}

}  // namespace snaptongue::app
