#pragma once
// What a throw along a line brings, over sampled futures of everything on the field. On its way
// out the tongue stops at the first thing it touches, and every bug touching it in that frame
// takes a hit; a throw that touches nothing until its hold is over sweeps on its way back, and
// every bug it meets then takes a hit while the tongue ignores them. So a throw that misses on
// purpose, beside bugs about to cross its line, may eat several: a sweep.

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "app/autoplay/bug_futures.h"
#include "app/autoplay/field_view.h"
#include "app/autoplay/tongue_course.h"

namespace snaptongue::app {

// A throw's worth over the futures: each hit is worth what the planner says of its bug (a hit
// on a counted bug one, a power-up's kill more, a hit on something the level does not need
// nothing).
struct ThrowWorth {
    float worth = 0;      // expected worth of its hits
    float hits = 0;       // expected hits on counted bugs
    float sweptHits = 0;  // of those, the ones on the way back
    float noHit = 0;      // share of futures in which it hits no counted bug
};

class ThrowOutcomes {
  public:
    // `worths`: what a hit on each bug of view.bugs is worth. The futures are drawn at once into
    // `store`, `count` for each bug, for as long as a throw of `course` lasts. Given `along`, the
    // throws weighed are along it only, and bugs too far from its line to meet it in that time
    // have no futures drawn (they can add nothing).
    ThrowOutcomes(FutureStore& store, const FieldView& view, const TongueCourse& course,
                  std::span<const float> worths, int count, const FlightModel& model,
                  std::mt19937& random, std::optional<engine::Vec2> along = std::nullopt);

    // A throw along `direction` (a unit vector from the tongue's base).
    ThrowWorth Along(engine::Vec2 direction) const;

    struct Aim {
        float angle = 0;  // radians from the x axis
        ThrowWorth worth;
    };
    // Throws at every `step` radians from `from` to `to`.
    std::vector<Aim> Fan(float from, float to, float step) const;

  private:
    // The worth of one future, given the bugs that touch the tongue (in the order of
    // view.bugs) and the first frame (after the release) at which each does, bug b's at
    // firstTouch[b * stride]; the others never do.
    void Score(std::span<const uint16_t> touched, const int* firstTouch, size_t stride,
               ThrowWorth& sum) const;
    void Average(ThrowWorth& sum) const;

    static constexpr int kNever = 1 << 30;

    const FieldView& view_;
    const TongueCourse& course_;
    std::vector<float> worths_;
    std::vector<std::optional<BugFutures>> futures_;  // by bug, as view.bugs; none: out of reach
    int count_;
};

}  // namespace snaptongue::app
