#include "app/autoplay/shot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The first frame after the release at which the tongue's tip gets into the bug on its
// present course, and the throw that meets it there.
struct Lead {
    int frame = 0;
    Vec2 at;
    Throw aim;
};

std::optional<Lead> LeadOn(const FieldView& view, const SeenBug& bug) {
    Vec2 point = bug.position;
    std::optional<Lead> lead;
    for (int i = 0; i < kLeadIterations; ++i) {
        const std::optional<Throw> aim = ThrowToward(view, point, bug.radius);
        if (!aim) return std::nullopt;
        const TongueCourse course(view.tongue, aim->factor, view.frameTime);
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

class Field {
  public:
    Field(const FieldView& view, const ShotTuning& tuning) : view_(view), tuning_(tuning) {}

    TongueShape ShapeAt(const Throw& aim, const TongueCourse& course, int frame) const {
        return {view_.tongue.base, aim.direction, course.LengthAt(frame),
                view_.tongue.width * view_.tongue.thicknessFactor / 2};
    }

    // The sampled futures of everything the tongue must not touch, `count` of each.
    std::vector<Obstacle> Obstacles(int frames, int count, std::mt19937& random) const {
        std::vector<Obstacle> obstacles;
        for (const SeenBug& other : view_.bugs) {
            if (other.edible && other.counted) continue;
            obstacles.push_back(
                {other.radius,
                 SampleFutures(other, TurnsOf(view_, other), view_.bugSpeedFactor, frames, count,
                               view_.frameTime, tuning_.flight, random)});
        }
        return obstacles;
    }

    // The share of the futures in which the tongue, out and back, touches the bug before it
    // touches an obstacle (future k of the bug goes with future k of each obstacle).
    float HitChance(const SeenBug& bug, const Throw& aim, const BugFutures& futures,
                    const std::vector<Obstacle>& obstacles) const {
        const TongueCourse course(view_.tongue, aim.factor, view_.frameTime);
        const int count = static_cast<int>(futures.positions.front().size());
        int hits = 0;
        for (int k = 0; k < count; ++k) {
            for (int j = course.FirstOut(); j < course.RecoilEnd(); ++j) {
                const TongueShape shape = ShapeAt(aim, course, j);
                const int f = kFramesToRelease + j;
                if (std::ranges::any_of(obstacles, [&](const Obstacle& o) {
                        return shape.Touches(o.futures.positions[f][k], o.radius);
                    }))
                    break;
                if (shape.Touches(futures.positions[f][k], bug.radius)) {
                    ++hits;
                    break;
                }
            }
        }
        return static_cast<float>(hits) / static_cast<float>(count);
    }

  private:
    const FieldView& view_;
    const ShotTuning& tuning_;
};

// A bug worth weighing in full: its lead and how likely it keeps its course until then.
struct Candidate {
    const SeenBug* bug;
    Lead lead;
    float rank;
};

// The likeliest bugs on their present course, power-up bugs ahead.
std::vector<Candidate> RankCandidates(const FieldView& view, const ShotTuning& tuning) {
    std::vector<Candidate> candidates;
    for (const SeenBug& bug : view.bugs) {
        if (!bug.edible || !bug.counted) continue;
        const std::optional<Lead> lead = LeadOn(view, bug);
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

}  // namespace

struct ShotPlanner::Choice {
    const SeenBug* bug;
    Throw aim;
    int frames;  // of the futures it needs
};

std::optional<ShotPlanner::Choice> ShotPlanner::Choose(const FieldView& view, float needed) {
    const Field field(view, tuning_);
    const std::vector<Candidate> candidates = RankCandidates(view, tuning_);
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
            frames = std::max(
                frames, kFramesToRelease +
                            TongueCourse(view.tongue, aim->factor, view.frameTime).RecoilEnd());
        }
    }
    const std::vector<Obstacle> obstacles = field.Obstacles(frames, tuning_.futures, random_);
    std::optional<Choice> best;
    float bestWorth = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SeenBug& bug = *candidates[i].bug;
        if (aims[i].empty()) continue;
        const BugFutures futures =
            SampleFutures(bug, TurnsOf(view, bug), view.bugSpeedFactor, frames, tuning_.futures,
                          view.frameTime, tuning_.flight, random_);
        const float bonus = IsPowerUp(bug) ? tuning_.powerUpBonus : 0;
        for (const Throw& aim : aims[i]) {
            const float chance = field.HitChance(bug, aim, futures, obstacles);
            if (chance + bonus < needed) continue;
            // A power-up bug good enough to throw at goes first, then the likelier hit.
            const float worth = chance + (bonus > 0 ? 1 : 0);
            if (best && worth <= bestWorth) continue;
            bestWorth = worth;
            best = Choice{&bug, aim, frames};
        }
    }
    return best;
}

std::optional<engine::Vec2> ShotPlanner::Plan(const FieldView& view, float waited) {
    if (!view.playable || !view.tongue.atRest || view.tongue.length <= 0) return std::nullopt;
    const float needed =
        view.againstTheClock
            ? tuning_.chanceAgainstTheClock
            : std::max(tuning_.leastChance, tuning_.chance - tuning_.patienceDecay * waited);
    const std::optional<Choice> best = Choose(view, needed);
    if (!best) return std::nullopt;
    const Field field(view, tuning_);
    const std::vector<Obstacle> obstacles =
        field.Obstacles(best->frames, tuning_.checkFutures, random_);
    const BugFutures fresh =
        SampleFutures(*best->bug, TurnsOf(view, *best->bug), view.bugSpeedFactor, best->frames,
                      tuning_.checkFutures, view.frameTime, tuning_.flight, random_);
    const float chance = field.HitChance(*best->bug, best->aim, fresh, obstacles);
    if (chance + (IsPowerUp(*best->bug) ? tuning_.powerUpBonus : 0) < needed) return std::nullopt;
    return best->aim.touch;
}

}  // namespace snaptongue::app
