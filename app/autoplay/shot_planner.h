#pragma once
// Where to press for the next throw. For each bug worth eating the planner finds where the
// tongue's tip meets it on its present course (the tongue's length is a known function of the
// time since the release, TongueCourse), then weighs a few aims around that lead against many
// sampled futures of the bug's flight (BugFutures): the tongue stays out as a long line for a
// while, so a bug that turns may still run into it. It throws at the best aim once its chance
// is high enough, never where something that eats a throw for nothing (the lighting bug, bees,
// stinkbugs) lies on the tongue's way, and takes power-up bugs before the others.

#include <cstdint>
#include <optional>
#include <random>

#include "app/autoplay/bug_futures.h"
#include "app/autoplay/field_view.h"

namespace snaptongue::app {

// The press goes down in the frame after the decision and comes up in the one after that: the
// tongue leaves on the release.
inline constexpr int kFramesToRelease = 2;

struct ShotTuning {
    // Least chance of a hit to throw; it falls by `patienceDecay` each second without a throw,
    // down to `leastChance`, so that a hard field is still played.
    float chance = 0.95f;
    float patienceDecay = 0.01f;
    float leastChance = 0.3f;
    // Against the clock a throw costs only time: any fair chance is taken at once.
    float chanceAgainstTheClock = 0.35f;
    // Power-up bugs pay more: they are taken first, and at this much less chance.
    float powerUpBonus = 0.15f;
    // Room kept between the tongue and a bug it must not touch, world units.
    float clearance = 0.2f;
    int futures = 48;    // sampled per bug
    int candidates = 4;  // bugs weighed in full, the likeliest on their present course
    // The best of many aims looks better than it is (its futures happened to suit it): it is
    // weighed again against this many fresh futures before the throw.
    int checkFutures = 256;
    FlightModel flight;
};

struct Shot {
    engine::Vec2 touch;  // screen pixels, whole
    uint64_t target = 0;
    int framesToHit = 0;  // from the decision to the tongue's tip at the target
    float chance = 0;
};

class ShotPlanner {
  public:
    explicit ShotPlanner(ShotTuning tuning = {}, uint32_t seed = 1)
        : tuning_(tuning), random_(seed) {}

    // `waited`: seconds since the tongue came to rest without a throw.
    std::optional<Shot> Plan(const FieldView& view, float waited);

  private:
    ShotTuning tuning_;
    std::mt19937 random_;  // the sampled futures: the same field gives the same choice
};

}  // namespace snaptongue::app
