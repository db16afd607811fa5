#include "engine/core/random.h"

#include <utility>

namespace engine {

int Random::RandomInt(int a, int b) {
    if (a > b) std::swap(a, b);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection keeps every value equally likely: draws past the last whole multiple of the
    // span are thrown away.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = generator_();
    while (draw >= limit);
    return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

double Random::Value01() {
    // 53 random bits over 2^53 - 1 steps: both 0 and 1 can come out.
    return static_cast<double>(generator_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
}

float Random::RandomReal(float a, float b) {
    if (a > b) std::swap(a, b);
    const double v = a + (static_cast<double>(b) - a) * Value01();
    // Rounding to float can pass an end by half an ulp; keep the ends inclusive and no more.
    const float f = static_cast<float>(v);
    return f < a ? a : (f > b ? b : f);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p{RandomReal(-1, 1), RandomReal(-1, 1), RandomReal(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace engine
