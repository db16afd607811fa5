/*
 * Picks the throw with the greatest expected worth from a fan of directions. Plan has Worths price
 * each bug, runs BestOfFan on a few futures, then on more if the caller's `worthWeighing` agrees,
 * and last weighs the winner alone. Each search draws new futures into the caller's store, so
 * results depend on the order of draws from `random`. Mode gains come from the same search on an
 * altered copy of the field and are kept between calls.
 */
#include "app/autoplay/sweep_planner.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/throw_touch.h"
#include "app/autoplay/tongue_course.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"

namespace snaptongue::app {
namespace {

using engine::Vec2;

// An aim this close to the box's bottom corners may find no whole pixel inside it.
constexpr float kCornerMargin = 0.01f;

// The share of a mode's run that starting it again adds, given the seconds it has left.
float AddedShare(const BugModes& modes, const SeenModes& running, float seconds) {
    // A mode still running is only topped up: with a run of 7 s and 2 s left it adds 5/7, or 0.71.
    // A bug that starts two modes gets their mean, here 0.86 if the other is not running. The
    // `min` keeps a long remainder from giving a negative share.
    float added = 0;
    int count = 0;
    auto add = [&](bool starts, float left) {
        if (!starts) return;
        added += (seconds - std::min(left, seconds)) / seconds;
        ++count;
    };
    add(modes.hangry, running.hangry);
    add(modes.swollen, running.swollen);
    add(modes.freeze, running.freeze);
    return count ? added / static_cast<float>(count) : 0;
}

// The field as it would be with the modes on: the tongue faster or thicker, the bugs slowed
// (each from its next turn, which comes long before the mode's next throws).
FieldView WithModes(const FieldView& view, const BugModes& modes) {
    FieldView with = view;
    if (modes.hangry) {
        with.tongue.speedFactor = PowerUpController::kHangryTongueSpeed;
        // The recoil is divided by the new speed, so `speedFactor` must be set first.
        with.tongue.motion.recoilDurationRemaining =
            with.tongue.timing.recoilDurationStart / with.tongue.speedFactor;
    }
    if (modes.swollen) with.tongue.thicknessFactor = PowerUpController::kSwollenSize;
    // Seen velocities already carry the current speed factor, so a field that is slowed already is
    // left alone: scaling again would slow the bugs twice.
    if (modes.freeze && view.bugSpeedFactor == 1) {
        with.bugSpeedFactor = PowerUpController::kFreezeBugSpeed;
        for (SeenBug& bug : with.bugs) bug.velocity = bug.velocity * with.bugSpeedFactor;
    }
    return with;
}

// The throw method's directions through the aiming box.
std::pair<float, float> BoxAngles(const FieldView& view) {
    const Vec2 base = view.projection.ToScreen(view.tongue.base);
    const Vec2 right = Vec2{view.aim.right.x, view.aim.left.y} - base;
    const Vec2 left = view.aim.left - base;
    return {std::atan2(right.y, right.x) + kCornerMargin,
            std::atan2(left.y, left.x) - kCornerMargin};
}

// One entry for each bug, in the order of view.bugs, since ThrowOutcomes looks worths up by index.
// A bug worth 0 keeps its place: it can still stop the tongue.
std::vector<float> PlainWorths(const FieldView& view) {
    std::vector<float> worths;
    for (const SeenBug& bug : view.bugs) worths.push_back(bug.edible && bug.counted ? 1.0f : 0.0f);
    return worths;
}

ThrowOutcomes::Aim BestOfFan(FutureStore& store, const FieldView& view,
                             std::span<const float> worths, int futures, const SweepTuning& tuning,
                             const FlightModel& flight, std::mt19937& random) {
    const TongueCourse course(view.tongue, Tongue::kPullDistancePercent, view.frameTime);
    const ThrowOutcomes outcomes(store, view, course, worths, futures, flight, random);
    const auto [from, to] = BoxAngles(view);
    const std::vector<ThrowOutcomes::Aim> fan = outcomes.Fan(from, to, tuning.step);
    // Fan returns at least one aim, so there is always an element to take; the first wins a tie.
    return *std::ranges::max_element(fan, {}, [](const auto& aim) { return aim.worth.worth; });
}

// The best fan's expected worth with `modes` on, less `now`, its worth without them.
float ModeGain(FutureStore& store, const FieldView& view, const BugModes& modes, float now,
               const SweepTuning& tuning, const FlightModel& flight, std::mt19937& random) {
    // The two fans are sampled separately, so a mode that helps little can come out slightly
    // negative; Worths cuts that off at zero, BankGains does not.
    const FieldView with = WithModes(view, modes);
    return BestOfFan(store, with, PlainWorths(with), tuning.modeFutures, tuning, flight, random)
               .worth.worth -
           now;
}

}  // namespace

std::vector<float> SweepPlanner::Worths(FutureStore& store, const FieldView& view,
                                        const Needs& needs, const FlightModel& flight,
                                        std::mt19937& random) {
    std::vector<float> worths = PlainWorths(view);
    const bool anyModes = std::ranges::any_of(
        view.bugs, [](const SeenBug& b) { return b.edible && ModesOf(b).Any(); });
    if (!anyModes) {
        // Forgetting the gains here makes the next power-up bug be weighed at once, not priced
        // from an older field.
        modeGains_.clear();
        return worths;
    }
    modeGainsAge_ += view.frameTime;
    if (modeGains_.empty() || modeGainsAge_ >= tuning_.modeGainSeconds) {
        modeGains_.clear();
        modeGainsAge_ = 0;
        const float now =
            BestOfFan(store, view, worths, tuning_.modeFutures, tuning_, flight, random)
                .worth.worth;
        for (const SeenBug& bug : view.bugs) {
            const BugModes modes = ModesOf(bug);
            if (!bug.edible || !modes.Any() || modeGains_.contains(bug.kind)) continue;
            modeGains_[bug.kind] =
                std::max(0.0f, ModeGain(store, view, modes, now, tuning_, flight, random));
        }
    }
    // The throw that eats the power-up is itself spent, hence the minus one. With the defaults at
    // most 7 / 1.2, about 5.8, throws count: 4 left give 3, 10 left give 5.8.
    const float throwsInMode = std::clamp(static_cast<float>(needs.throws - 1), 0.0f,
                                          tuning_.modeSeconds / tuning_.secondsPerThrow);
    for (size_t b = 0; b < view.bugs.size(); ++b) {
        const SeenBug& bug = view.bugs[b];
        const auto gain = modeGains_.find(bug.kind);
        // A kind that appeared since the last weighing has no gain yet and keeps its plain worth.
        if (!bug.edible || gain == modeGains_.end()) continue;
        // With a gain of 0.5 over 3 throws, a counted bug rises from 1 to 2.5, or to 1.75 if its
        // mode has half its run left.
        worths[b] +=
            gain->second * throwsInMode * AddedShare(ModesOf(bug), view.modes, tuning_.modeSeconds);
    }
    return worths;
}

std::array<float, 3> SweepPlanner::BankGains(FutureStore& store, const FieldView& view,
                                             const FlightModel& flight,
                                             std::mt19937& random) const {
    const float now =
        BestOfFan(store, view, PlainWorths(view), tuning_.modeFutures, tuning_, flight, random)
            .worth.worth;
    const std::array<BugModes, 3> modes = {
        BugModes{true, false, false}, BugModes{false, true, false}, BugModes{false, false, true}};
    std::array<float, 3> gains{};
    for (size_t m = 0; m < modes.size(); ++m)
        gains[m] = ModeGain(store, view, modes[m], now, tuning_, flight, random);
    return gains;
}

std::optional<Sweep> SweepPlanner::Plan(
    FutureStore& store, const FieldView& view, const Needs& needs, const FlightModel& flight,
    std::mt19937& random, const std::function<bool(const ThrowWorth&)>& worthWeighing) {
    if (view.bugs.empty()) return std::nullopt;
    const std::vector<float> worths = Worths(store, view, needs, flight, random);
    // The fan's best aim on `futures` futures, and the throw along it (none if the aiming box
    // has no pixel on it).
    struct Found {
        Sweep sweep;
        engine::Vec2 direction;
    };
    auto bestOfFan = [&](int futures) -> std::optional<Found> {
        const ThrowOutcomes::Aim best =
            BestOfFan(store, view, worths, futures, tuning_, flight, random);
        const std::optional<Throw> aim =
            ThrowAlong(view, {std::cos(best.angle), std::sin(best.angle)});
        if (!aim) return std::nullopt;
        return Found{{aim->touch, best.worth}, aim->direction};
    };
    // A glance that finds too little ends the look, and its sweep carries the rough worth of these
    // few futures. One that finds no pixel settles nothing, so the whole look still runs.
    if (tuning_.glanceFutures > 0) {
        const std::optional<Found> glance = bestOfFan(tuning_.glanceFutures);
        if (glance && !worthWeighing(glance->sweep.worth)) return glance->sweep;
    }
    const std::optional<Found> best = bestOfFan(tuning_.futures);
    if (!best || !worthWeighing(best->sweep.worth))
        return best ? std::optional(best->sweep) : std::nullopt;
    // The best of many aims looks better than it is: it is weighed again on fresh futures.
    const TongueCourse course(view.tongue, Tongue::kPullDistancePercent, view.frameTime);
    // Given one direction, ThrowOutcomes skips bugs out of reach, which saves draws at this larger
    // count. The new worth may fall below the bar and is returned without another test, so the
    // caller must judge it.
    const ThrowOutcomes fresh(store, view, course, worths, tuning_.checkFutures, flight, random,
                              best->direction);
    return Sweep{best->sweep.touch, fresh.Along(best->direction)};
}

}  // namespace snaptongue::app
