#include "app/autoplay/shot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string_view>

#include "app/autoplay/tongue_course.h"
#include "game/frog/tongue.h"

namespace snaptongue::app {
namespace {

using engine::Vec2;

// The kinds whose kill starts a power-up.
constexpr std::array<std::string_view, 3> kPowerUpKinds = {"bug_Hangry", "bug_Freeze", "bug_Gold"};
// A tap reaches as far as the tap's distance from the screen's bottom below the frog, against
// the height above the frog, times this (what a player learns of the tap method).
constexpr float kTapReach = 1.1f;
// Aims tried along a bug's course, as shares of the lead to the meeting point.
constexpr std::array<float, 6> kLeadShares = {1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
constexpr int kLeadIterations = 3;

// The tongue as it lies in one frame: a rectangle from its base along its direction.
struct TongueShape {
    Vec2 base;
    Vec2 direction;
    float length = 0;
    float halfWidth = 0;

    // A circle there overlaps it.
    bool Touches(Vec2 centre, float radius) const {
        if (length <= 0) return false;
        const Vec2 d = centre - base;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float outAcross = std::max(0.0f, across - halfWidth);
        const float outAlong = std::max({0.0f, along - length, -along});
        return outAcross * outAcross + outAlong * outAlong <= radius * radius;
    }
};

std::span<const Vec2> TurnsOf(const FieldView& view, const SeenBug& bug) {
    const auto it = view.turns.find(bug.kind);
    return it == view.turns.end() ? std::span<const Vec2>() : std::span<const Vec2>(it->second);
}

bool IsPowerUp(const SeenBug& bug) {
    return std::ranges::find(kPowerUpKinds, bug.kind) != kPowerUpKinds.end();
}

Vec2 Whole(Vec2 p) {
    return {std::round(p.x), std::round(p.y)};
}

// A throw as the touch gives it: the touch, the direction and the length factor.
struct Throw {
    Vec2 touch;
    Vec2 direction;  // world and screen alike (the camera only scales and moves)
    float factor = 0;
};

// Throw method: the touch along the aim inside the aiming box, as far from the frog as the box
// allows (the farther, the finer the angle).
std::optional<Vec2> BoxTouch(const FieldView& view, Vec2 base, Vec2 direction) {
    if (direction.y <= 0) return std::nullopt;
    const AimLimits& box = view.aim;
    float far = (box.height.y - base.y) / direction.y;
    if (direction.x > 0) far = std::min(far, (box.right.x - base.x) / direction.x);
    if (direction.x < 0) far = std::min(far, (box.left.x - base.x) / direction.x);
    const float near = (box.left.y - base.y) / direction.y;
    for (float along = far; along >= near; along -= 1) {
        const Vec2 touch = Whole(base + direction * along);
        if (IsTouchValid(true, touch, box)) return touch;
    }
    return std::nullopt;
}

// The tongue's length factor for a tap there.
float TapFactor(const FieldView& view, Vec2 base, Vec2 touch) {
    const double dx = base.x - touch.x;
    const double dy = touch.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy) / (view.screenSize.y - base.y) *
                              static_cast<double>(kTapReach));
}

// Tap method: the touch along the aim that gives the length factor `factor`, moved up to the
// height line if it falls below it; none if the screen ends first.
std::optional<Vec2> TapTouch(const FieldView& view, Vec2 base, Vec2 direction, float factor) {
    if (direction.y <= 0) return std::nullopt;
    const double k = factor * (view.screenSize.y - base.y) / kTapReach;
    const double b = base.y * direction.y;
    double along = -b + std::sqrt(std::max(0.0, b * b - double(base.y) * base.y + k * k));
    along = std::max(along, double(view.aim.height.y - base.y) / direction.y);
    const Vec2 touch = Whole(base + direction * static_cast<float>(along));
    const bool onScreen =
        touch.x >= 0 && touch.x < view.screenSize.x && touch.y < view.screenSize.y;
    if (!onScreen || !IsTouchValid(false, touch, view.aim)) return std::nullopt;
    return touch;
}

// The quickest tap for a bug at `distance`: long enough to get through it, and the factor
// that brings the tip there soonest (a longer throw starts further back, a shorter one
// stretches more slowly).
float QuickestTapFactor(const SeenTongue& tongue, float distance, float radius) {
    const float needed = (distance + radius) / tongue.length;
    return std::max(needed, std::sqrt(needed / tongue.speedFactor));
}

// The throw toward a world point, as the active input method makes it.
std::optional<Throw> ThrowToward(const FieldView& view, Vec2 point, float radius) {
    const SeenTongue& tongue = view.tongue;
    const Vec2 base = view.projection.ToScreen(tongue.base);
    const Vec2 offset = point - tongue.base;
    const float distance = offset.Length();
    if (distance <= 0) return std::nullopt;
    const Vec2 direction = offset / distance;
    const std::optional<Vec2> touch =
        tongue.throwMethod
            ? BoxTouch(view, base, direction)
            : TapTouch(view, base, direction, QuickestTapFactor(tongue, distance, radius));
    if (!touch) return std::nullopt;
    const Vec2 thrown = *touch - base;
    return Throw{*touch, thrown / thrown.Length(),
                 tongue.throwMethod ? Tongue::kPullDistancePercent : TapFactor(view, base, *touch)};
}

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
    Field(const FieldView& view, const ShotTuning& tuning, Courses& courses)
        : view_(view), tuning_(tuning), courses_(courses) {}

    TongueShape ShapeAt(const Throw& aim, const TongueCourse& course, int frame) const {
        return {view_.tongue.base, aim.direction, course.LengthAt(frame),
                view_.tongue.width * view_.tongue.thicknessFactor / 2};
    }

    // `count` futures of a bug.
    BugFutures Futures(const SeenBug& bug, int frames, int count, std::mt19937& random) const {
        return BugFutures(bug, TurnsOf(view_, bug), view_.bugSpeedFactor, frames, count,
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
        std::vector<TongueShape> shapes;  // by frame after the release, from the first out
        for (int j = course.FirstOut(); j < course.RecoilEnd(); ++j)
            shapes.push_back(ShapeAt(aim, course, j));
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
        candidates.push_back({&bug, *lead, keeps + (IsPowerUp(bug) ? tuning.powerUpBonus : 0)});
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
            const Bar bar{needed, IsPowerUp(bug) ? tuning.powerUpBonus : 0,
                          best ? std::optional<float>(bestWorth) : std::nullopt};
            const float chance = field.HitChance(bug, aim, futures, obstacles, bar);
            if (!bar.Passes(chance)) continue;
            bestWorth = bar.Worth(chance);
            best = Choice{&bug, aim, frames};
        }
    }
    return best;
}

}  // namespace

std::optional<engine::Vec2> ShotPlanner::Plan(const FieldView& view, float waited) {
    if (!view.playable || !view.tongue.atRest || view.tongue.length <= 0) return std::nullopt;
    const float needed =
        view.againstTheClock
            ? tuning_.chanceAgainstTheClock
            : std::max(tuning_.leastChance, tuning_.chance - tuning_.patienceDecay * waited);
    Courses courses(view);
    const Field field(view, tuning_, courses);
    const std::optional<Choice> best = Choose(field, courses, view, needed, tuning_, random_);
    if (!best) return std::nullopt;
    // The best of many aims looks better than it is: it is weighed again on fresh futures.
    const std::vector<Obstacle> obstacles =
        field.Obstacles(best->frames, tuning_.checkFutures, random_);
    const BugFutures fresh = field.Futures(*best->bug, best->frames, tuning_.checkFutures, random_);
    const Bar bar{needed, IsPowerUp(*best->bug) ? tuning_.powerUpBonus : 0, std::nullopt};
    const float chance = field.HitChance(*best->bug, best->aim, fresh, obstacles, bar);
    if (!bar.Passes(chance)) return std::nullopt;
    return best->aim.touch;
}

}  // namespace snaptongue::app
