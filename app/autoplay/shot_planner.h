#pragma once
// Where to press for the next throw. For each bug worth eating the planner finds where the
// tongue's tip meets it on its present course (the tongue's length is a known function of the
// time since the release, TongueCourse), then weighs a few aims around that lead against many
// sampled futures of the bug's flight and of everything that would spend the throw for nothing
// (the lighting bug, bees, stinkbugs, a boss's minions) (BugFutures): the tongue stays out as a
// long line for a while, so a bug that turns may still run into it, and one of those may get
// in its way. It throws at the best aim once its chance is high enough, and takes power-up bugs
// before the others. Weighing an aim stops as soon as it cannot be good enough, or better than the
// best so far: it is out either way, so the choice is the same as weighing every future.

#include <cstdint>
#include <optional>
#include <random>

#include "app/autoplay/bank_shopper.h"
#include "app/autoplay/bug_futures.h"
#include "app/autoplay/field_view.h"
#include "app/autoplay/sweep_planner.h"

namespace snaptongue::app {

// The press goes down in the frame after the decision and comes up in the one after that: the
// tongue leaves on the release.
inline constexpr int kFramesToRelease = 2;

struct ShotTuning {
    // Least chance of a hit to throw; it falls by `patienceDecay` each second without a throw,
    // down to `leastChance`, so that a hard field is still played.
    float chance = 0.97f;
    // With twice the throws the hits in view need, a miss costs a star rather than the level,
    // and the field seldom turns against a wait: it holds out for a surer throw.
    float chanceWithThrowsToSpare = 0.99f;
    float patienceDecay = 0.002f;
    float leastChance = 0.3f;
    // Against the clock a throw costs only time: any fair chance is taken at once.
    float chanceAgainstTheClock = 0.35f;
    // Power-up bugs pay more: they are taken first, and at this much less chance.
    float powerUpBonus = 0.15f;
    int futures = 48;    // sampled per bug
    int candidates = 4;  // bugs weighed in full, the likeliest on their present course
    // The best of many aims looks better than it is (its futures happened to suit it): it is
    // weighed again against this many fresh futures before the throw.
    int checkFutures = 256;
    FlightModel flight;
    // Throws that may eat several (sweeps). With a throw to spare for every hit, one is taken
    // when it expects this many hits more than one. With fewer throws than hits, one is taken
    // when it expects `ambition` more hits than the level needs a throw, less and less as it
    // waits, down to one hit after `sweepPatience` seconds (`modeHaste` times sooner while a
    // power-up runs out).
    SweepTuning sweep;
    float sweepExtra = 0.25f;
    float ambition = 1.0f;
    float sweepPatience = 60;
    float modeHaste = 10;
    // Held out this long for a throw worth the level's hits a throw, with no mode running, it
    // takes a power-up from the bank: halfway to settling for single catches, which lose.
    float bankPatience = 30;
    // Holding out with the best throw below this share of the bar, it looks half as often.
    float farShare = 0.5f;
};

class ShotPlanner {
  public:
    explicit ShotPlanner(ShotTuning tuning = {}, uint32_t seed = 1)
        : tuning_(tuning), random_(seed), sweeps_(tuning.sweep) {}

    // Where to press (screen pixels, whole) for a throw now, if one is good enough; `waited`:
    // seconds since the tongue came to rest without a throw.
    std::optional<engine::Vec2> Plan(const FieldView& view, float waited);
    // The last plan threw nothing because the level has fewer throws than hits and no throw yet
    // eats enough of them.
    bool HoldingOut() const { return holdingOut_; }
    // Holding out, the best throw in view brought less than `farShare` of what it must: the
    // field will take a while to turn.
    bool FarFromASweep() const { return farFromASweep_; }
    // The bank's power-up that adds most to the best throw now, of those in stock or
    // affordable; none if none adds anything.
    std::optional<BankPowerUp> FromBank(const FieldView& view);
    const ShotTuning& Tuning() const { return tuning_; }

  private:
    ShotTuning tuning_;
    std::mt19937 random_;  // the sampled futures: the same field gives the same choice
    FutureStore futures_;  // those of the look in hand
    SweepPlanner sweeps_;
    bool holdingOut_ = false;
    bool farFromASweep_ = false;
};

}  // namespace snaptongue::app
