#pragma once
// Plays the authored "Level_Campaign" scene through the pointer from a script of presses and
// releases. The game is deterministic for a seed and an input script, so a throw can be
// planned by replaying the script in a look-ahead run, reading where the bugs will be, and
// checking the outcome in another replay before it is added to the script.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/uikit/rect_transform.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"
#include "tests/support/headless_game.h"

namespace campaigntest {

using engine::Vec2;

struct PointerStep {
    int64_t frame;  // the frame it takes effect in (the first frame is 1)
    bool down;      // press, or release
    Vec2 screen;
};
using Script = std::vector<PointerStep>;

// One run of the scene from its start: a fresh process as far as the game can tell.
class ScriptedRun {
  public:
    ScriptedRun(const Script& script, std::optional<snaptongue::SaveData> record, uint64_t seed)
        : script_(script) {
        auto options = testsupport::HeadlessOptions().Seed(seed);
        if (record) {
            options.PrepareDataDir([record](const std::filesystem::path& dir) {
                snaptongue::PosixSaveFileSystem files;
                std::string error;
                snaptongue::SaveStore(dir.string(), files).Write(*record, error);
            });
        }
        game_ = std::make_unique<testsupport::HeadlessGame>(snaptongue::content::BuildSceneTable(),
                                                            "Level_Campaign", options);
    }

    testsupport::HeadlessGame& game() { return *game_; }
    int64_t Frame() const { return game_->engine().time().frameCount; }

    void StepTo(int64_t frame, const std::function<void()>& eachFrame = {}) {
        while (Frame() < frame) {
            for (const PointerStep& s : script_) {
                if (s.frame != Frame() + 1) continue;
                if (s.down) {
                    game_->PressAt(s.screen);
                } else {
                    game_->MoveTo(s.screen);
                    game_->Release();
                }
            }
            game_->StepFrames(1);
            if (eachFrame) eachFrame();
        }
    }

    snaptongue::Tongue& tongue() { return *game_->Find<snaptongue::Tongue>(); }
    snaptongue::BugStats& stats() { return *game_->Find<snaptongue::BugStats>(); }

    // The bugs the tongue can eat, by creation serial.
    std::map<uint64_t, Vec2> EdibleBugs() {
        std::map<uint64_t, Vec2> bugs;
        for (snaptongue::Bug* bug : game_->scene().FindObjectsOfType<snaptongue::Bug>()) {
            if (dynamic_cast<snaptongue::Bug_Lighting*>(bug)) continue;
            bugs[bug->entity().Serial()] = bug->transform().Position().xy();
        }
        return bugs;
    }

  private:
    Script script_;
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

// What the planner knows of the authored frog: read from the scene, not assumed.
struct FrogGeometry {
    Vec2 base;
    float length = 0;  // world units at length factor 1
    float halfWidth = 0;
    snaptongue::TongueTiming timing;
    Vec2 boxLowLeft;
    float boxRight = 0;
    float boxTop = 0;

    static FrogGeometry Of(ScriptedRun& run) {
        snaptongue::Tongue& tongue = run.tongue();
        FrogGeometry g;
        g.base = tongue.transform().Position().xy();
        for (Vec2 p : tongue.GetComponent<engine::PolygonCollider>()->Points()) {
            g.length = std::max(g.length, p.y);
            g.halfWidth = std::max(g.halfWidth, std::abs(p.x));
        }
        g.timing = tongue.Timing();
        g.boxLowLeft = tongue.tonguePullLeftLimit->anchoredPosition;
        g.boxRight = tongue.tonguePullRightLimit->anchoredPosition.x;
        g.boxTop = tongue.tonguePullHeightLimit->anchoredPosition.y;
        return g;
    }

    // Length of a throw-method throw k frames after its release frame, in world units, by the
    // tongue's own rule.
    float ReachAfter(int k, float dt) const {
        using namespace snaptongue;
        TongueMotion motion =
            StartThrow(RestingTongue(timing), timing, Tongue::kPullDistancePercent);
        float reach = 0;
        for (int frame = 0; frame < k; ++frame) {
            const TongueFrame step = StepTongue(motion, timing, 1, dt);
            motion = step.motion;
            reach = step.length.value_or(0) * length;
        }
        return reach;
    }

    // A touch inside the aiming box on the ray from the base toward `target`, if any.
    std::optional<Vec2> TouchToward(Vec2 target) const {
        const Vec2 d = target - base;
        if (d.y <= 0) return std::nullopt;
        for (float y : {(boxLowLeft.y + boxTop) / 2, boxLowLeft.y + 0.1f, boxTop - 0.1f}) {
            const float s = (y - base.y) / d.y;
            const Vec2 touch = base + d * s;
            if (s > 0 && touch.x > boxLowLeft.x + 0.05f && touch.x < boxRight - 0.05f) return touch;
        }
        return std::nullopt;
    }
};

// Plans throws for a seed and a starting save, one at a time, each checked by a replay.
class ThrowPlanner {
  public:
    ThrowPlanner(std::optional<snaptongue::SaveData> record, uint64_t seed)
        : record_(std::move(record)), seed_(seed) {}

    Script script;

    ScriptedRun Replay() { return ScriptedRun(script, record_, seed_); }

    // Presses and releases the named UI button.
    void Tap(const std::string& button, int64_t frame) {
        Vec2 centre;
        {
            ScriptedRun run = Replay();
            run.StepTo(frame - 1);
            const engine::Rect r =
                run.game().FindEntity(button)->GetComponent<engine::RectTransform>()->ScreenRect();
            centre = {r.x + r.width / 2, r.y + r.height / 2};
        }
        script.push_back({frame, true, centre});
        script.push_back({frame + 1, false, centre});
    }

    // The first frame from `frame` on with the tongue at rest.
    int64_t RestFrom(int64_t frame) {
        ScriptedRun run = Replay();
        run.StepTo(frame);
        while (!run.tongue().IsTongueRecoiled()) run.StepTo(run.Frame() + 1);
        return run.Frame();
    }

    // A throw from `earliest` on that eats one bug (of the given template name, if any); false
    // if none was found in the next ten seconds (a bug may roam out of reach for a while).
    bool PlanHit(int64_t earliest, const std::string& name = "") {
        for (const Candidate& c : HitCandidates(earliest, name)) {
            if (Eats(c.pressFrame, c.touch, c.serial)) return true;
        }
        return false;
    }

    // A throw from `earliest` on that eats nothing.
    bool PlanMiss(int64_t earliest) {
        const FrogGeometry frog = Geometry(earliest);
        for (int64_t press = earliest + 1; press < earliest + 60; press += 7) {
            for (float x : {frog.boxLowLeft.x + 0.1f, frog.boxRight - 0.1f}) {
                if (Misses(press, {x, frog.boxLowLeft.y + 0.05f})) return true;
            }
        }
        return false;
    }

  private:
    struct Candidate {
        int64_t pressFrame;
        Vec2 touch;  // world point
        uint64_t serial;
    };

    FrogGeometry Geometry(int64_t frame) {
        ScriptedRun probe = Replay();
        probe.StepTo(frame);
        return FrogGeometry::Of(probe);
    }

    // Throws that should meet a bug where it will be once the tongue reaches that far, in the
    // order of their press frames.
    std::vector<Candidate> HitCandidates(int64_t earliest, const std::string& name) {
        constexpr int kLookAhead = 600;
        constexpr int kReachFrames = 40;
        ScriptedRun probe = Replay();
        probe.StepTo(earliest);
        const FrogGeometry frog = FrogGeometry::Of(probe);
        const float dt = probe.game().engine().time().deltaTime;
        // future[j]: the bugs after frame earliest + 1 + j.
        std::vector<std::map<uint64_t, Vec2>> future;
        probe.StepTo(earliest + kLookAhead + kReachFrames,
                     [&] { future.push_back(probe.EdibleBugs()); });
        const std::map<uint64_t, std::string> names = Names(probe);

        std::vector<Candidate> candidates;
        for (int press = 0; press < kLookAhead; ++press) {
            const int release = press + 1;  // its frame step is the tongue's first
            for (const auto& [serial, unused] : future[release]) {
                if (!name.empty() && names.count(serial) && names.at(serial) != name) continue;
                for (int k = 1; k < kReachFrames; ++k) {
                    const auto at = future[release + k].find(serial);
                    if (at == future[release + k].end()) break;
                    if (frog.ReachAfter(k, dt) < (at->second - frog.base).Length()) continue;
                    if (auto touch = frog.TouchToward(at->second)) {
                        candidates.push_back({earliest + press + 1, *touch, serial});
                    }
                    break;
                }
            }
        }
        return candidates;
    }

    static std::map<uint64_t, std::string> Names(ScriptedRun& run) {
        std::map<uint64_t, std::string> names;
        for (const auto& e : run.game().scene().Entities()) names[e->Serial()] = e->name;
        return names;
    }

    // Tries a throw pressed at `pressFrame` (released the frame after) at a world touch point.
    // Kept in the script when `keep` says so of the replay's outcome.
    bool Try(int64_t pressFrame, Vec2 worldTouch,
             const std::function<bool(ScriptedRun&, int killedBefore)>& keep) {
        Script trial = script;
        Vec2 screen;
        int killedBefore = 0;
        {
            ScriptedRun measure = Replay();
            measure.StepTo(pressFrame - 1);
            screen = measure.game().WorldToScreen(worldTouch);
            killedBefore = measure.stats().GetBugsKilled();
        }
        trial.push_back({pressFrame, true, screen});
        trial.push_back({pressFrame + 1, false, screen});
        ScriptedRun check(trial, record_, seed_);
        check.StepTo(pressFrame + 2);
        if (check.tongue().IsTongueRecoiled()) return false;  // the throw did not start
        while (!check.tongue().IsTongueRecoiled()) check.StepTo(check.Frame() + 1);
        if (!keep(check, killedBefore)) return false;
        script = trial;
        return true;
    }

    bool Eats(int64_t pressFrame, Vec2 worldTouch, uint64_t serial) {
        // That bug alone, so each planned hit is one bug eaten.
        return Try(pressFrame, worldTouch, [serial](ScriptedRun& run, int killedBefore) {
            return run.EdibleBugs().count(serial) == 0 &&
                   run.stats().GetBugsKilled() == killedBefore + 1;
        });
    }

    bool Misses(int64_t pressFrame, Vec2 worldTouch) {
        return Try(pressFrame, worldTouch, [](ScriptedRun& run, int killedBefore) {
            return run.stats().GetBugsKilled() == killedBefore;
        });
    }

    std::optional<snaptongue::SaveData> record_;
    uint64_t seed_;
};

}  // namespace campaigntest
