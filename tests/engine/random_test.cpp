// Random streams: inclusive ends, determinism, values pinned so a replay is the same on
// every standard library.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/headless_game.h"

namespace {

TEST(Random, WholeNumbersCoverBothEndsAndNothingElse) {
    engine::Random r(42);
    for (auto [a, b] : {std::pair{1, 2}, {-2, 1}, {2, 10}, {5, 5}, {3, -3}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(r.RandomInt(a, b));
        EXPECT_EQ(*seen.begin(), std::min(a, b));
        EXPECT_EQ(*seen.rbegin(), std::max(a, b));
        EXPECT_EQ(seen.size(), static_cast<size_t>(std::abs(b - a) + 1));
    }
    EXPECT_EQ(r.RandomInt(INT32_MIN, INT32_MAX) >= INT32_MIN, true);  // the full span is fine
}

TEST(Random, RealsStayWithinTheirEnds) {
    engine::Random r(7);
    float low = 100, high = -100;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.RandomReal(-50, 50);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, -50);
    EXPECT_LE(high, 50);
    EXPECT_LT(low, -49.9);
    EXPECT_GT(high, 49.9);
    EXPECT_EQ(r.RandomReal(3, 3), 3);
}

TEST(Random, InsideUnitSphereStaysInTheBallAndFillsIt) {
    engine::Random r(9);
    int negativeZ = 0;
    for (int i = 0; i < 5000; ++i) {
        const engine::Vec3 p = r.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
        negativeZ += p.z < 0;
    }
    EXPECT_NEAR(negativeZ, 2500, 200);
}

TEST(Random, TheSameSeedGivesTheSameDrawsEverywhere) {
    engine::Random a(12345), b(12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.RandomInt(0, 1000), b.RandomInt(0, 1000));
    // Pinned: a change in the generator or the range mapping changes every recorded game.
    engine::Random pinned(2024);
    EXPECT_EQ(pinned.RandomInt(1, 10), 5);
    EXPECT_FLOAT_EQ(pinned.RandomReal(0, 1), 0.79471606f);
}

TEST(Random, TheEngineSeedsTwoSeparateStreams) {
    testsupport::HeadlessGame one(engine::SceneTable{}, "", testsupport::HeadlessOptions().Seed(5));
    testsupport::HeadlessGame two(engine::SceneTable{}, "", testsupport::HeadlessOptions().Seed(5));
    // Decoration draws in one run must not shift the gameplay stream.
    for (int i = 0; i < 10; ++i) one.engine().decorationRandom().RandomInt(0, 9);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(one.engine().gameplayRandom().RandomInt(0, 1 << 20),
                  two.engine().gameplayRandom().RandomInt(0, 1 << 20));
    EXPECT_NE(two.engine().gameplayRandom().RandomInt(0, 1 << 30),
              two.engine().decorationRandom().RandomInt(0, 1 << 30));
}

}  // namespace
