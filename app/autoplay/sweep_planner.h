#pragma once
// The throw of the throw method expected to eat most: a fan of aims across the aiming box is
// weighed against sampled futures of every bug (ThrowOutcomes), so an aim that passes through
// two bugs at once, or one that misses beside bugs about to cross its line so that its way back
// sweeps them up, is found as readily as a plain catch. A power-up bug is worth what its mode
// would add: the fan is weighed again as if the mode ran, and the gain counts for the throws the
// mode would last; so it is taken when its mode pays most, and left while that mode still runs.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "app/autoplay/bug_futures.h"
#include "app/autoplay/field_view.h"
#include "app/autoplay/throw_outcomes.h"

namespace snaptongue::app {

struct SweepTuning {
    // Per bug, for a glance at the fan: the whole look only follows when the glance finds a
    // throw worth taking (0: every look is a whole one).
    int glanceFutures = 8;
    int futures = 32;        // per bug, for the fan
    int checkFutures = 256;  // per bug, for the chosen aim
    int modeFutures = 16;    // per bug, for the fan as if a mode ran
    float step = 0.00873f;   // radians between two aims of the fan (half a degree)
    // A mode lasts this long, and a throw with the wait before it about this long: the throws a
    // power-up's gain counts for.
    float modeSeconds = 7;
    float secondsPerThrow = 1.2f;
    // The modes' gains are weighed again after this long (they change slowly with the field).
    float modeGainSeconds = 0.5f;
};

struct Sweep {
    engine::Vec2 touch;  // screen pixels, whole
    ThrowWorth worth;    // weighed on fresh futures, when the fan's found it worth weighing
};

class SweepPlanner {
  public:
    explicit SweepPlanner(SweepTuning tuning = {}) : tuning_(tuning) {}

    // The best aim of the fan, weighed again on fresh futures when the fan's own futures find it
    // `worthWeighing` (else the sweep has the fan's worth); the fan itself only when a glance at
    // it on fewer futures finds its best worth weighing. None without bugs to eat.
    std::optional<Sweep> Plan(FutureStore& store, const FieldView& view, const Needs& needs,
                              const FlightModel& flight, std::mt19937& random,
                              const std::function<bool(const ThrowWorth&)>& worthWeighing);

    // What each of the bank's power-ups (Hangry, Swollen, Freeze) would add to the best throw
    // of the fan now, in expected hits.
    std::array<float, 3> BankGains(FutureStore& store, const FieldView& view,
                                   const FlightModel& flight, std::mt19937& random) const;

  private:
    // What a hit on each bug is worth: one for a counted bug, more for a power-up's kill (or a
    // bee's hit) by the gain of its mode.
    std::vector<float> Worths(FutureStore& store, const FieldView& view, const Needs& needs,
                              const FlightModel& flight, std::mt19937& random);

    SweepTuning tuning_;
    // The gain of each kind's modes, per throw, and how long ago it was weighed.
    std::map<std::string, float> modeGains_;
    float modeGainsAge_ = 0;
};

}  // namespace snaptongue::app
