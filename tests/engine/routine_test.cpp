// Routines: first step inside the start call, waits on scene time, replacement by name,
// stopping from inside, destruction of suspended frames with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/support/headless_game.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// Counts live coroutine locals: a frame destroyed while suspended must run their destructors.
struct Probe {
    int* alive;
    explicit Probe(int* a) : alive(a) { ++*alive; }
    ~Probe() { --*alive; }
};

class Recorder : public engine::Component {
  public:
    explicit Recorder(int& probes) : probesAlive(probes) {}
    std::vector<std::string> events;
    int& probesAlive;  // owned by the test, so it can be read after the component is gone

    Routine Steps(std::string tag, float wait) {
        Probe probe(&probesAlive);
        events.push_back(tag + " start @" + std::to_string(engine().time().frameCount));
        co_await WaitSeconds{wait};
        events.push_back(tag + " woke @" + std::to_string(engine().time().frameCount));
        co_await NextFrame{};
        events.push_back(tag + " end @" + std::to_string(engine().time().frameCount));
    }

    Routine StopsItself() {
        Probe probe(&probesAlive);
        co_await NextFrame{};
        events.push_back("self stop");
        StopRoutine("self");
        co_await NextFrame{};
        events.push_back("never");
    }

    Routine Restarts() {
        Probe probe(&probesAlive);
        events.push_back("restart " + std::to_string(engine().time().frameCount));
        co_await NextFrame{};
        StartRoutine("again", Restarts());  // replaces the running one, which is destroyed
        events.push_back("after restart");  // still runs: the step finishes first
    }
};

struct RoutineTest : ::testing::Test {
    int probes = 0;
    testsupport::HeadlessGame game{engine::SceneTable{}, ""};
    Recorder& recorder = game.scene().CreateEntity("r").AddComponent<Recorder>(probes);
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenWaitsOnSceneTime) {
    game.StepFrames(1);  // frame 1
    recorder.StartRoutine(recorder.Steps("a", 0.1f));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"a start @1"});
    // 0.1 s at 60 Hz is six frames; the next frame after that is the NextFrame wait.
    game.StepFrames(5);
    EXPECT_EQ(recorder.events.size(), 1u);
    game.StepFrames(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a start @1", "a woke @7", "a end @8"}));
    EXPECT_EQ(probes, 0);
}

TEST_F(RoutineTest, ZeroWaitStillYieldsUntilTheNextFrame) {
    game.StepFrames(1);
    recorder.StartRoutine(recorder.Steps("z", 0));
    game.StepFrames(1);
    EXPECT_EQ(recorder.events.back(), "z woke @2");
}

TEST_F(RoutineTest, StartingANamedRoutineAgainReplacesTheRunningOne) {
    recorder.StartRoutine("blink", recorder.Steps("first", 1));
    recorder.StartRoutine("blink", recorder.Steps("second", 1));
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(recorder.IsRoutineRunning("blink"));
    game.StepSeconds(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"first start @0", "second start @0",
                                                         "second woke @60", "second end @61"}));
    EXPECT_FALSE(recorder.IsRoutineRunning("blink"));
}

TEST_F(RoutineTest, StopByNameLeavesOthersRunning) {
    recorder.StartRoutine("a", recorder.Steps("a", 0.5f));
    recorder.StartRoutine("b", recorder.Steps("b", 0.5f));
    recorder.StopRoutine("a");
    EXPECT_EQ(probes, 1);
    game.StepSeconds(1);
    EXPECT_EQ(recorder.events.back(), "b end @31");
}

TEST_F(RoutineTest, ARoutineCanStopOrReplaceItselfWhileRunning) {
    recorder.StartRoutine("self", recorder.StopsItself());
    recorder.StartRoutine("again", recorder.Restarts());
    game.StepFrames(2);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"restart 0", "self stop", "restart 1", "after restart",
                                        "restart 2", "after restart"}));
    EXPECT_EQ(probes, 1);  // only the newest Restarts is alive
}

TEST_F(RoutineTest, DestroyingTheEntityDestroysSuspendedRoutines) {
    recorder.StartRoutine(recorder.Steps("x", 5));
    recorder.StartRoutine("named", recorder.Steps("y", 5));
    EXPECT_EQ(probes, 2);
    engine::Ref<Recorder> ref(recorder);
    recorder.Destroy(recorder.entity());
    game.StepFrames(1);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(probes, 0);  // the suspended frames were destroyed, locals and all
}

TEST_F(RoutineTest, StopAllRoutinesFreesEveryFrame) {
    for (int i = 0; i < 3; ++i) recorder.StartRoutine(recorder.Steps("n", 1));
    recorder.StopAllRoutines();
    EXPECT_EQ(probes, 0);
    game.StepSeconds(2);
    EXPECT_EQ(recorder.events.size(), 3u);
}

// Routines resume in the creation order of their components, whichever started one first.
class Ticker : public engine::Component {
  public:
    Ticker(std::vector<std::string>& j, std::string t) : journal(j), tag(std::move(t)) {}
    std::vector<std::string>& journal;
    std::string tag;
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            journal.push_back(tag);
        }
    }
};

TEST(RoutineOrder, FollowsTheComponentsCreationOrder) {
    std::vector<std::string> journal;
    testsupport::HeadlessGame game{engine::SceneTable{}, ""};
    auto& older = game.scene().CreateEntity("older").AddComponent<Ticker>(journal, "older");
    auto& younger = game.scene().CreateEntity("younger").AddComponent<Ticker>(journal, "younger");
    younger.StartRoutine(younger.Tick());
    game.StepFrames(1);
    older.StartRoutine(older.Tick());
    game.StepFrames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"younger", "older", "younger", "older", "younger"}));
}

}  // namespace
