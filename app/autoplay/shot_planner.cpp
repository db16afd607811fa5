#include "app/autoplay/shot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string_view>

#include "app/autoplay/throw_outcomes.h"
#include "app/autoplay/throw_touch.h"
#include "app/autoplay/tongue_course.h"
#include "game/frog/tongue.h"

namespace snaptongue::app {
namespace {

using engine::Vec2;

// Aims tried along a bug's course, as shares of the lead to the meeting point.
constexpr std::array<float, 6> kLeadShares = {1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
constexpr int kLeadIterations = 3;

// The tongue's courses of one look at the field, by length factor: the throw method's throws
// all share one, and each is worked out once.
class Courses {
  public:
    explicit Courses(const FieldView& view) : view_(view) {}
    const TongueCourse& For(float factor) {
        for (const auto& [f, course] : courses_)
            if (f == factor) return course;
        return courses_.emplace_back(factor, TongueCourse(view_.tongue, factor, view_.frameTime))
            .second;
    }

  private:
    const FieldView& view_;
    std::deque<std::pair<float, TongueCourse>> courses_;  // deque: references stay valid
};

// The first frame after the release at which the tongue's tip gets into the bug on its
// present course, and the throw that meets it there.
struct Lead {
    int frame = 0;
    Vec2 at;
    Throw aim;
};

std::optional<Lead> LeadOn(const FieldView& view, const SeenBug& bug, Courses& courses) {
    Vec2 point = bug.position;
    std::optional<Lead> lead;
    for (int i = 0; i < kLeadIterations; ++i) {
        const std::optional<Throw> aim = ThrowToward(view, point, bug.radius);
        if (!aim) return std::nullopt;
        const TongueCourse& course = courses.For(aim->factor);
        lead.reset();
        for (int j = 1; j <= course.HoldEnd() && !lead; ++j) {
            const Vec2 at = OnCourse(bug, kFramesToRelease + j, view.frameTime);
            if (course.LengthAt(j) + bug.radius / 2 >= (at - view.tongue.base).Length())
                lead = Lead{j, at, *aim};
        }
        if (!lead) return std::nullopt;
        point = lead->at;
    }
    return lead;
}

// The chance that the bug keeps its course until the lead: how the candidates are ranked.
float KeepsCourse(const SeenBug& bug, int frames, float frameTime, const FlightModel& model) {
    if (bug.steadyFor >= bug.longestCourse) return 1;
    const float seconds = static_cast<float>(frames) * frameTime;
    const float left = bug.longestCourse - std::max(bug.steadyFor, model.shortestCourse);
    return std::clamp((bug.longestCourse - bug.steadyFor - seconds) / left, 0.0f, 1.0f);
}

// A bug the tongue must not touch first (the lighting bug, bees, stinkbugs, a boss's minions):
// a throw that meets it is spent.
struct Obstacle {
    float radius;
    BugFutures futures;
};

// What a chance must pass to count: reach `needed` with the bug's bonus and, when there is a
// best aim already, beat its worth (a power-up bug's counts one more).
struct Bar {
    float needed;
    float bonus;
    std::optional<float> bestWorth;

    float Worth(float chance) const { return chance + (bonus > 0 ? 1 : 0); }
    bool Passes(float chance) const {
        return chance + bonus >= needed && (!bestWorth || Worth(chance) > *bestWorth);
    }
};

class Field {
  public:
    Field(FutureStore& store, const FieldView& view, const ShotTuning& tuning, Courses& courses)
        : store_(store), view_(view), tuning_(tuning), courses_(courses) {}

    // `count` futures of a bug.
    BugFutures Futures(const SeenBug& bug, int frames, int count, std::mt19937& random) const {
        return BugFutures(store_, bug, view_.TurnsOf(bug.kind), view_.bugSpeedFactor, frames, count,
                          view_.frameTime, tuning_.flight, random);
    }

    // The futures of everything the tongue must not touch, `count` of each.
    std::vector<Obstacle> Obstacles(int frames, int count, std::mt19937& random) const {
        std::vector<Obstacle> obstacles;
        for (const SeenBug& other : view_.bugs) {
            if (other.edible && other.counted) continue;
            obstacles.push_back({other.radius, Futures(other, frames, count, random)});
        }
        return obstacles;
    }

    // The share of the futures in which the tongue, out and back, touches the bug before it
    // touches an obstacle (future k of the bug goes with future k of each obstacle). It stops
    // as soon as the share cannot pass `bar` any more, and then gives the most it could still
    // have reached: the aim is out either way.
    float HitChance(const SeenBug& bug, const Throw& aim, const BugFutures& futures,
                    const std::vector<Obstacle>& obstacles, const Bar& bar) const {
        const TongueCourse& course = courses_.For(aim.factor);
        // By frame after the release, from the first out.
        const std::vector<TongueShape> shapes = course.ShapesAlong(view_.tongue, aim.direction);
        const size_t first = kFramesToRelease + course.FirstOut();
        const int count = futures.Count();
        auto share = [&](int hits) { return static_cast<float>(hits) / static_cast<float>(count); };
        std::vector<const Vec2*> paths(obstacles.size());
        int hits = 0;
        for (int k = 0; k < count; ++k) {
            for (size_t o = 0; o < obstacles.size(); ++o) paths[o] = obstacles[o].futures.Future(k);
            const Vec2* path = futures.Future(k);
            for (size_t j = 0; j < shapes.size(); ++j) {
                const TongueShape& shape = shapes[j];
                const size_t f = first + j;
                bool blocked = false;
                for (size_t o = 0; o < obstacles.size() && !blocked; ++o)
                    blocked = shape.Touches(paths[o][f], obstacles[o].radius);
                if (blocked) break;
                if (shape.Touches(path[f], bug.radius)) {
                    ++hits;
                    break;
                }
            }
            const float reachable = share(hits + count - 1 - k);
            if (!bar.Passes(reachable)) return reachable;
        }
        return share(hits);
    }

  private:
    FutureStore& store_;
    const FieldView& view_;
    const ShotTuning& tuning_;
    Courses& courses_;
};

// A bug worth weighing in full: its lead and how likely it keeps its course until then.
struct Candidate {
    const SeenBug* bug;
    Lead lead;
    float rank;
};

// The likeliest bugs on their present course, power-up bugs ahead.
std::vector<Candidate> RankCandidates(const FieldView& view, const ShotTuning& tuning,
                                      Courses& courses) {
    std::vector<Candidate> candidates;
    for (const SeenBug& bug : view.bugs) {
        if (!bug.edible || !bug.counted) continue;
        const std::optional<Lead> lead = LeadOn(view, bug, courses);
        if (!lead) continue;
        const float keeps =
            KeepsCourse(bug, kFramesToRelease + lead->frame, view.frameTime, tuning.flight);
        candidates.push_back(
            {&bug, *lead, keeps + (StartsAPowerUp(bug) ? tuning.powerUpBonus : 0)});
    }
    std::ranges::sort(candidates, std::greater<>(), &Candidate::rank);
    if (static_cast<int>(candidates.size()) > tuning.candidates)
        candidates.resize(tuning.candidates);
    return candidates;
}

struct Choice {
    const SeenBug* bug;
    Throw aim;
    int frames;  // of the futures it needs
};

// The best aim at the likeliest bugs that is good enough, weighed on `tuning.futures` futures.
std::optional<Choice> Choose(const Field& field, Courses& courses, const FieldView& view,
                             float needed, const ShotTuning& tuning, std::mt19937& random) {
    const std::vector<Candidate> candidates = RankCandidates(view, tuning, courses);
    // Each candidate's aims, and the frames of futures they need.
    std::vector<std::vector<Throw>> aims(candidates.size());
    int frames = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        for (float share : kLeadShares) {
            const Vec2 point = c.bug->position + (c.lead.at - c.bug->position) * share;
            const std::optional<Throw> aim = ThrowToward(view, point, c.bug->radius);
            if (!aim) continue;
            aims[i].push_back(*aim);
            frames = std::max(frames, kFramesToRelease + courses.For(aim->factor).RecoilEnd());
        }
    }
    const std::vector<Obstacle> obstacles = field.Obstacles(frames, tuning.futures, random);
    std::optional<Choice> best;
    float bestWorth = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SeenBug& bug = *candidates[i].bug;
        if (aims[i].empty()) continue;
        // Shared by the bug's aims: each weighs the same futures.
        const BugFutures futures = field.Futures(bug, frames, tuning.futures, random);
        for (const Throw& aim : aims[i]) {
            // A power-up bug good enough to throw at goes first, then the likelier hit: an aim
            // that cannot beat the best so far is given up as soon as that is clear.
            const Bar bar{needed, StartsAPowerUp(bug) ? tuning.powerUpBonus : 0,
                          best ? std::optional<float>(bestWorth) : std::nullopt};
            const float chance = field.HitChance(bug, aim, futures, obstacles, bar);
            if (!bar.Passes(chance)) continue;
            bestWorth = bar.Worth(chance);
            best = Choice{&bug, aim, frames};
        }
    }
    return best;
}

enum class Verdict { take, wait, single };

// With fewer throws than hits, the worth a sweep must be expected to bring after `waited`
// seconds without a throw.
float HoldingOutBar(const Needs& needs, float waited, const SeenModes& modes,
                    const ShotTuning& tuning) {
    const float rate = static_cast<float>(needs.hits) / static_cast<float>(needs.throws);
    const float patience = tuning.sweepPatience / (modes.Any() ? tuning.modeHaste : 1);
    return 1 + (rate + tuning.ambition - 1) * std::max(0.0f, 1 - waited / patience);
}

// A throw that may eat several against single catches. With a throw for every hit still needed
// it is taken when it is as sure of a hit as a single catch must be and expects clearly more;
// with fewer throws than hits, single catches cannot win: it waits for a throw expected to eat
// more than the level needs a throw, less demanding the longer it waits (and quickly while a
// power-up runs out), until it settles for what a single catch brings.
Verdict Weigh(const ThrowWorth& worth, const Needs& needs, float needed, float waited,
              const SeenModes& modes, const ShotTuning& tuning) {
    if (needs.throws <= 0 || needs.hits <= 0) return Verdict::single;
    if (needs.hits <= needs.throws) {
        const bool sure = 1 - worth.noHit >= needed;
        return sure && worth.hits >= 1 + tuning.sweepExtra ? Verdict::take : Verdict::single;
    }
    const float bar = HoldingOutBar(needs, waited, modes, tuning);
    if (worth.worth >= bar) return Verdict::take;
    return bar > 1 ? Verdict::wait : Verdict::single;
}

}  // namespace

std::optional<BankPowerUp> ShotPlanner::FromBank(const FieldView& view) {
    futures_.Clear();
    const std::array<float, 3> gains = sweeps_.BankGains(futures_, view, tuning_.flight, random_);
    std::optional<BankPowerUp> best;
    float bestGain = 0;
    for (int p = 0; p < 3; ++p) {
        const auto powerUp = static_cast<BankPowerUp>(p);
        if (CanGet(powerUp, view.bank) && gains[p] > bestGain) {
            best = powerUp;
            bestGain = gains[p];
        }
    }
    return best;
}

std::optional<engine::Vec2> ShotPlanner::Plan(const FieldView& view, float waited) {
    holdingOut_ = false;
    farFromASweep_ = false;
    if (!view.playable || !view.tongue.atRest || view.tongue.length <= 0) return std::nullopt;
    const Needs needs = NeedsOf(view);
    const float firstChance =
        2 * needs.hits <= needs.throws ? tuning_.chanceWithThrowsToSpare : tuning_.chance;
    const float needed =
        view.againstTheClock
            ? tuning_.chanceAgainstTheClock
            : std::max(tuning_.leastChance, firstChance - tuning_.patienceDecay * waited);
    futures_.Clear();
    Courses courses(view);
    const Field field(futures_, view, tuning_, courses);
    if (view.tongue.throwMethod && view.throwsLeft) {
        auto verdictOn = [&](const ThrowWorth& worth) {
            return Weigh(worth, needs, needed, waited, view.modes, tuning_);
        };
        // The fan's best looks better than it is (the best of many aims on few futures): when
        // even it falls short of what a sweep must bring, it is not weighed again. Its few
        // futures cannot tell a 97 % sure throw, so with throws to spare only its hits count.
        const std::optional<Sweep> sweep = sweeps_.Plan(
            futures_, view, needs, tuning_.flight, random_, [&](const ThrowWorth& fan) {
                if (needs.hits <= needs.throws) return fan.hits >= 1 + tuning_.sweepExtra / 2;
                return verdictOn(fan) == Verdict::take;
            });
        if (sweep) {
            const Verdict verdict = verdictOn(sweep->worth);
            if (verdict == Verdict::take) return sweep->touch;
            holdingOut_ = verdict == Verdict::wait;
            farFromASweep_ =
                holdingOut_ &&
                sweep->worth.worth <
                    tuning_.farShare * HoldingOutBar(needs, waited, view.modes, tuning_);
            if (holdingOut_) return std::nullopt;
        }
    }
    const std::optional<Choice> best = Choose(field, courses, view, needed, tuning_, random_);
    if (!best) return std::nullopt;
    // The best of many aims looks better than it is: it is weighed again on fresh futures.
    const std::vector<Obstacle> obstacles =
        field.Obstacles(best->frames, tuning_.checkFutures, random_);
    const BugFutures fresh = field.Futures(*best->bug, best->frames, tuning_.checkFutures, random_);
    const Bar bar{needed, StartsAPowerUp(*best->bug) ? tuning_.powerUpBonus : 0, std::nullopt};
    const float chance = field.HitChance(*best->bug, best->aim, fresh, obstacles, bar);
    if (!bar.Passes(chance)) return std::nullopt;
    return best->aim.touch;
}

}  // namespace snaptongue::app
