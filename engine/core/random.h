#pragma once
// A seeded random stream whose draws are the same on every platform: mt19937_64 (its output
// is standardised) with the range mapping done here rather than by std distributions.

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0) : generator_(seed) {}

    void Seed(uint64_t seed) { generator_.seed(seed); }

    // A whole number from a to b, both included (the ends may come in either order).
    int RandomInt(int a, int b);
    // A real number from a to b, both included (the ends may come in either order).
    float RandomReal(float a, float b);
    // A uniform value in [0, 1], both ends included.
    double Value01();
    // A point uniformly distributed inside the unit ball.
    Vec3 InsideUnitSphere();

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
