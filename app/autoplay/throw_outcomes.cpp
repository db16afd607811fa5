/*
 * Weighs throws by playing them against sampled bug paths and averaging what they hit. The
 * constructor draws the paths; Along then follows one direction and Fan many at once. Both find
 * the frame in which each bug first touches the tongue, and pass one future at a time to Score,
 * which adds to a running sum that Average divides at the end. Tongue frames count from the
 * release, path frames from now, so path lookups add `kFramesToRelease`.
 */
#include "app/autoplay/throw_outcomes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/autoplay/fast_angles.h"
#include "app/autoplay/shot_planner.h"

namespace snaptongue::app {
using engine::Vec2;

namespace {

// The fastest the bug may fly in its futures: its present velocity, or any it may turn to.
float FastestFlight(const SeenBug& bug, std::span<const Vec2> turns, float speedFactor,
                    const FlightModel& model) {
    // This has to be an upper bound: too high only costs needless draws, too low would drop a bug
    // that could reach the line. The bug's own velocity already includes `speedFactor`, the others
    // do not. The root of two covers standard speed along both axes at once.
    float fastest = std::max(bug.velocity.Length(),
                             model.standardSpeed * std::numbers::sqrt2_v<float> * speedFactor);
    for (const Vec2 v : turns) fastest = std::max(fastest, v.Length() * speedFactor);
    return fastest;
}

// The distance from `point` to the segment from `base` along the unit `direction`.
float DistanceToLine(Vec2 point, Vec2 base, Vec2 direction, float length) {
    // With the base at (0, 0), direction (1, 0) and length 10, the point (13, 4) is clamped to 10
    // along the line, so its distance is 5.
    const Vec2 d = point - base;
    const float along = std::clamp(d.x * direction.x + d.y * direction.y, 0.0f, length);
    return (d - direction * along).Length();
}

}  // namespace

// The view and the course are kept by reference and must outlive this object; the worths are
// copied.
ThrowOutcomes::ThrowOutcomes(FutureStore& store, const FieldView& view, const TongueCourse& course,
                             std::span<const float> worths, int count, const FlightModel& model,
                             std::mt19937& random, std::optional<Vec2> along)
    : view_(view), course_(course), worths_(worths.begin(), worths.end()), count_(count) {
    // Bugs fly on while the press goes down and up, so their paths start that many frames before
    // the tongue's course.
    const int frames = kFramesToRelease + course.RecoilEnd();
    const float seconds = static_cast<float>(frames) * view.frameTime;
    float longest = 0;
    for (int j = course.FirstOut(); j < course.RecoilEnd(); ++j)
        longest = std::max(longest, course.LengthAt(j));
    futures_.reserve(view.bugs.size());
    for (const SeenBug& bug : view.bugs) {
        const std::span<const Vec2> turns = view.TurnsOf(bug.kind);
        if (along) {
            const float reach = bug.radius + view.tongue.HalfWidth() +
                                FastestFlight(bug, turns, view.bugSpeedFactor, model) * seconds;
            if (DistanceToLine(bug.position, view.tongue.base, *along, longest) > reach) {
                // The empty entry keeps `futures_` in step with view.bugs; Along and Fan skip it.
                futures_.emplace_back();
                continue;
            }
        }
        futures_.emplace_back(std::in_place, store, bug, turns, view.bugSpeedFactor, frames, count,
                              view.frameTime, model, random);
    }
}

void ThrowOutcomes::Score(std::span<const uint16_t> touched, const int* firstTouch, size_t stride,
                          ThrowWorth& sum) const {
    // Out to the end of the hold, the first touch stops it: whatever touches it then is hit.
    int out = kNever;
    for (const uint16_t b : touched) out = std::min(out, firstTouch[b * stride]);
    // Say the hold ends at frame 30. First touches at 12, 12 and 15 give two hits, as the tongue
    // stops at 12; touches at 31 and 35 both count, as swept hits. Touches at 28 and 35 give only
    // the one at 28.
    const bool stopped = out < course_.HoldEnd();
    float worth = 0;
    float hits = 0;
    for (const uint16_t b : touched) {
        if (stopped && firstTouch[b * stride] != out) continue;
        worth += worths_[b];
        if (view_.bugs[b].edible && view_.bugs[b].counted) hits += 1;
    }
    sum.worth += worth;
    sum.hits += hits;
    if (!stopped) sum.sweptHits += hits;
    // A future also counts here when the tongue is stopped by something the level does not count.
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
    std::vector<int> firstTouch(view_.bugs.size(), kNever);
    std::vector<uint16_t> touched;
    for (int k = 0; k < count_; ++k) {
        touched.clear();
        for (size_t b = 0; b < view_.bugs.size(); ++b) {
            if (!futures_[b]) continue;
            const Vec2* path = futures_[b]->Future(k);
            const float radius = view_.bugs[b].radius;
            firstTouch[b] = kNever;
            for (size_t s = 0; s < shapes.size(); ++s) {
                const int j = course_.FirstOut() + static_cast<int>(s);
                if (shapes[s].Touches(path[kFramesToRelease + j], radius)) {
                    firstTouch[b] = j;
                    touched.push_back(static_cast<uint16_t>(b));
                    break;
                }
            }
        }
        // Without bugs nothing is scored, so `noHit` stays 0, as it does in Fan's early return.
        if (!view_.bugs.empty()) Score(touched, firstTouch.data(), 1, sum);
    }
    Average(sum);
    return sum;
}

std::vector<ThrowOutcomes::Aim> ThrowOutcomes::Fan(float from, float to, float step) const {
    // A span of 2 radians at the default step gives 229 + 1 aims. The last may fall short of `to`,
    // and a span below one step still gives one aim.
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
    // By bug, then aim: the first frame that bug touches a throw along that aim; and by aim,
    // the bugs that touch it, in the order of view.bugs.
    std::vector<int> firstTouch(bugs * aims, kNever);
    std::vector<uint16_t> touched(static_cast<size_t>(aims) * bugs);
    std::vector<uint16_t> touchedCount(aims, 0);
    for (int k = 0; k < count_; ++k) {
        for (size_t b = 0; b < bugs; ++b) {
            if (!futures_[b]) continue;
            const Vec2* path = futures_[b]->Future(k);
            const float radius = view_.bugs[b].radius;
            const float reach = halfWidth + radius;
            int* first = &firstTouch[b * aims];
            for (int j = course_.FirstOut(); j < course_.RecoilEnd(); ++j) {
                const float length = course_.LengthAt(j);
                const Vec2 d = path[kFramesToRelease + j] - base;
                const float r = d.Length();
                if (r - radius > length) continue;
                // Only the aims within this angle of the bug's bearing can touch it.
                const float spread = r <= reach ? std::numbers::pi_v<float>
                                                : FastAsin(reach / r) + 1e-3f + kFastAngleError;
                // At distance 60 with a reach of 30, the spread is asin(0.5), about 0.52 radians
                // to either side. Within reach of the base the ratio would be 1 or more, so every
                // direction is let through. This only narrows the search: Touches decides.
                const float bearing = FastAtan2(d.y, d.x);
                const int lo =
                    std::max(0, static_cast<int>(std::ceil((bearing - spread - from) / step)));
                const int hi = std::min(
                    aims - 1, static_cast<int>(std::floor((bearing + spread - from) / step)));
                for (int a = lo; a <= hi; ++a) {
                    // Frames run upward, so the first one recorded is the earliest and later ones
                    // must not replace it.
                    if (first[a] != kNever) continue;
                    const TongueShape shape{base, directions[a], length, halfWidth};
                    if (!shape.Touches(path[kFramesToRelease + j], radius)) continue;
                    first[a] = j;
                    touched[static_cast<size_t>(a) * bugs + touchedCount[a]++] =
                        static_cast<uint16_t>(b);
                }
            }
        }
        for (int a = 0; a < aims; ++a) {
            const std::span<const uint16_t> list(&touched[static_cast<size_t>(a) * bugs],
                                                 touchedCount[a]);
            // Starting at aim a with a stride of `aims` picks out one aim's column: with 3 aims,
            // bug 2 on aim 1 is at index 1 + 2 * 3 = 7.
            Score(list, &firstTouch[a], static_cast<size_t>(aims), fan[a].worth);
            // Only the entries this future set are cleared. Left in place, they would make the
            // next future skip those bugs as already touched.
            for (const uint16_t b : list) firstTouch[b * aims + a] = kNever;
            touchedCount[a] = 0;
        }
    }
    for (Aim& aim : fan) Average(aim.worth);
    return fan;
}

}  // namespace snaptongue::app
