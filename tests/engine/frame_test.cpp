// The frame's phases in order: input, Start, Update, routines, physics with trigger dispatch,
// removals and scene loads. Things made during dispatch start on the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/headless_game.h"

namespace {

using Journal = std::vector<std::string>;

// Leaves one entry in the journal for each phase that reaches it, and from its trigger handler
// asks for both a new entity and a new scene.
struct Phases : engine::Component {
    explicit Phases(Journal& j) : journal(j) {}
    // The journal belongs to the test and is shared by reference with Spawned and the scene
    // builder, so their entries fall into one order. It has to outlive the game.
    Journal& journal;
    engine::Prefab spawn;

    void Start() override {
        journal.push_back("start");
        StartRoutine(Tick());
    }
    void Update() override {
        journal.push_back(input().PointerPressed() ? "update pressed" : "update");
    }
    void OnTriggerEnter(engine::Collider&) override {
        journal.push_back("trigger");
        // Awake runs inside this call, so its entry follows "trigger" directly, while Start is
        // left for the next frame.
        Instantiate(spawn, {0, 0});
        LoadScene("Next");
    }
    engine::Routine Tick() {
        for (;;) {
            // The wait comes before the entry, so the frame that starts the routine records no
            // "routine".
            co_await engine::NextFrame{};
            journal.push_back("routine");
        }
    }
};

struct Spawned : engine::Component {
    explicit Spawned(Journal& j) : journal(j) {}
    Journal& journal;
    void Awake() override { journal.push_back("spawned awake"); }
    void Start() override { journal.push_back("spawned start"); }
};

TEST(Frame, PhasesRunInOrderAndChangesFromDispatchWaitForTheirTurn) {
    Journal journal;
    engine::SceneTable table;
    table.Add("Next", [&](engine::Scene&) { journal.push_back("next built"); });
    testsupport::HeadlessGame game(table, "");
    auto& probe = game.scene().CreateEntity("probe");
    probe.transform().SetPosition({5, 5});
    probe.AddComponent<engine::RigidBody>();
    probe.AddComponent<engine::CircleCollider>(0.5f);
    auto& phases = probe.AddComponent<Phases>(journal);
    phases.spawn = {"spawned", [&](engine::Entity& e) { e.AddComponent<Spawned>(journal); }};
    // Gives "start" and "update" alone; the trap is not there yet, so nothing can touch.
    game.StepFrames(1);
    auto& trap = game.scene().CreateEntity("trap");  // appears over the probe: one contact
    trap.transform().SetPosition({5, 5});
    trap.AddComponent<engine::BoxCollider>(engine::Vec2{2, 2}).SetTrigger(true);
    game.PressAt({1, 1});
    game.StepFrames(1);
    // The second frame begins at "update pressed". "spawned start" is missing because the scene
    // change at the end of that frame comes before the spawned entity's first Start.
    EXPECT_EQ(journal, (Journal{"start", "update", "update pressed", "routine", "trigger",
                                "spawned awake", "next built"}));
    EXPECT_EQ(game.engine().ActiveSceneName(), "Next");
}

}  // namespace
