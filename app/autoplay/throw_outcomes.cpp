/*
 * Estimates what a throw would hit by replaying it against sampled flights of the bugs. The
 * constructor draws the flights once, and Along and Fan reuse them, so aims of one object are
 * compared on the same futures. Both reduce a future to the frame of first touch per bug, which
 * Score adds to running sums and Average finally divides by the number of futures.
 */
#include "app/autoplay/throw_outcomes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/autoplay/shot_planner.h"

namespace snaptongue::app {
using engine::Vec2;

ThrowOutcomes::ThrowOutcomes(const FieldView& view, const TongueCourse& course,
                             std::span<const float> worths, int count, const FlightModel& model,
                             std::mt19937& random)
    : view_(view), course_(course), worths_(worths.begin(), worths.end()), count_(count) {
    // Flights are indexed from the decision, the course from the release. This length covers index
    // kFramesToRelease + j for every j before the recoil ends.
    const int frames = kFramesToRelease + course.RecoilEnd();
    futures_.reserve(view.bugs.size());
    for (const SeenBug& bug : view.bugs) {
        futures_.emplace_back(bug, view.TurnsOf(bug.kind), view.bugSpeedFactor, frames, count,
                              view.frameTime, model, random);
    }
}

// Needs at least one bug, since the minimum of an empty span cannot be read; Along and Fan both
// see to that. The minimum also relies on kNever being larger than any frame.
void ThrowOutcomes::Score(std::span<const int> firstTouch, ThrowWorth& sum) const {
    // Out to the end of the hold, the first touch stops it: whatever touches it then is hit.
    const int out = *std::ranges::min_element(firstTouch);
    // If the hold ends at frame 12, first touches at 9, 9 and 15 count the two at 9 and drop the
    // third. Touches at 13 and 15 both count, as swept hits on the way back.
    const bool stopped = out < course_.HoldEnd();
    float worth = 0;
    float hits = 0;
    for (size_t b = 0; b < firstTouch.size(); ++b) {
        const int at = firstTouch[b];
        if (at == kNever || (stopped && at != out)) continue;
        worth += worths_[b];
        // Worth and hits can part: a bug that is not counted may carry a mode's gain, yet a throw
        // that meets nothing else still adds to `noHit`.
        if (view_.bugs[b].edible && view_.bugs[b].counted) hits += 1;
    }
    sum.worth += worth;
    sum.hits += hits;
    if (!stopped) sum.sweptHits += hits;
    if (hits == 0) sum.noHit += 1;
}

void ThrowOutcomes::Average(ThrowWorth& sum) const {
    const float n = static_cast<float>(count_);
    sum.worth /= n;
    sum.hits /= n;
    sum.sweptHits /= n;
    sum.noHit /= n;
}

ThrowWorth ThrowOutcomes::Along(Vec2 direction) const {
    // By frame after the release, from the first out.
    const std::vector<TongueShape> shapes = course_.ShapesAlong(view_.tongue, direction);
    ThrowWorth sum;
    std::vector<int> firstTouch(view_.bugs.size());
    for (int k = 0; k < count_; ++k) {
        for (size_t b = 0; b < view_.bugs.size(); ++b) {
            const Vec2* path = futures_[b].Future(k);
            const float radius = view_.bugs[b].radius;
            firstTouch[b] = kNever;
            for (size_t s = 0; s < shapes.size(); ++s) {
                const int j = course_.FirstOut() + static_cast<int>(s);
                if (shapes[s].Touches(path[kFramesToRelease + j], radius)) {
                    firstTouch[b] = j;
                    break;
                }
            }
        }
        if (!firstTouch.empty()) Score(firstTouch, sum);
    }
    Average(sum);
    return sum;
}

std::vector<ThrowOutcomes::Aim> ThrowOutcomes::Fan(float from, float to, float step) const {
    // A span of 2 radians at a step of 0.00873 gives 229 + 1 aims. A span below zero still gives
    // one, which BestOfFan relies on.
    const int aims = std::max(1, static_cast<int>(std::floor((to - from) / step)) + 1);
    std::vector<Vec2> directions(aims);
    std::vector<Aim> fan(aims);
    for (int a = 0; a < aims; ++a) {
        fan[a].angle = from + step * static_cast<float>(a);
        directions[a] = {std::cos(fan[a].angle), std::sin(fan[a].angle)};
    }
    if (view_.bugs.empty()) return fan;
    const float halfWidth = view_.tongue.HalfWidth();
    const Vec2 base = view_.tongue.base;
    const size_t bugs = view_.bugs.size();
    // By aim, then bug: the first frame that bug touches a throw along that aim.
    std::vector<int> firstTouch(static_cast<size_t>(aims) * bugs);
    for (int k = 0; k < count_; ++k) {
        std::ranges::fill(firstTouch, kNever);
        for (size_t b = 0; b < bugs; ++b) {
            const Vec2* path = futures_[b].Future(k);
            const float reach = halfWidth + view_.bugs[b].radius;
            for (int j = course_.FirstOut(); j < course_.RecoilEnd(); ++j) {
                const float length = course_.LengthAt(j);
                const Vec2 d = path[kFramesToRelease + j] - base;
                const float r = d.Length();
                if (r - view_.bugs[b].radius > length) continue;
                // Only the aims within this angle of the bug's bearing can touch it.
                const float spread =
                    r <= reach ? std::numbers::pi_v<float> : std::asin(reach / r) + 1e-3f;
                const float bearing = std::atan2(d.y, d.x);
                // Turns the angles into a range of aim indices, so few aims need the full test.
                // With `reach` at half of `r` the spread is about 0.525 radians, some 60 aims to
                // either side. Within `reach` of the base the arcsine has no value, and the spread
                // is half a turn.
                const int lo =
                    std::max(0, static_cast<int>(std::ceil((bearing - spread - from) / step)));
                const int hi = std::min(
                    aims - 1, static_cast<int>(std::floor((bearing + spread - from) / step)));
                for (int a = lo; a <= hi; ++a) {
                    int& first = firstTouch[static_cast<size_t>(a) * bugs + b];
                    // Frames run upward, so the first one stored is the earliest and must not be
                    // overwritten.
                    if (first != kNever) continue;
                    const TongueShape shape{base, directions[a], length, halfWidth};
                    if (shape.Touches(path[kFramesToRelease + j], view_.bugs[b].radius)) first = j;
                }
            }
        }
        // The table keeps an aim's bugs side by side, so its row passes to Score as it is, in the
        // order of the worths.
        for (int a = 0; a < aims; ++a)
            Score({&firstTouch[static_cast<size_t>(a) * bugs], bugs}, fan[a].worth);
    }
    for (Aim& aim : fan) Average(aim.worth);
    return fan;
}

}  // namespace snaptongue::app
