// Scenes and entities: the lifecycle calls, deferred destruction with Refs going null,
// deferred scene loads, persistent entities, prefabs.
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_game.h"

namespace {

using Journal = std::vector<std::string>;

// Writes every lifecycle call into a journal the test owns.
class Traced : public engine::Component {
  public:
    Traced(Journal& j, std::string tag) : journal(j), tag(std::move(tag)) {}
    // Held by reference, so the journal has to outlive whatever Awake, Start or Update call still
    // writes to it.
    Journal& journal;
    std::string tag;
    int setting = 0;  // an authored field: must be in place by Awake

    // The entry carries the value that setting has at this moment, so "A awake 7" proves the field
    // was assigned before Awake ran, while 0 is the untouched default.
    void Awake() override { journal.push_back(tag + " awake " + std::to_string(setting)); }
    void Start() override { journal.push_back(tag + " start"); }
    void Update() override { journal.push_back(tag + " update"); }
};

// Builds scene "A" or "B": a journal entry per component, and a music player kept alive.
engine::SceneTable TwoScenes(Journal& journal) {
    engine::SceneTable table;
    for (std::string name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time a scene is
        // built. The journal is captured by reference, so all builds write into the test's own
        // list.
        table.Add(name, [&journal, name](engine::Scene& scene) {
            auto& t = scene.CreateEntity(name + "-thing").AddComponent<Traced>(journal, name);
            // This runs after AddComponent has returned, yet the tests expect "awake 7". Awake
            // therefore has to wait until the build function is done, not fire inside AddComponent
            // during a build.
            t.setting = 7;
        });
    }
    // Only the root is marked to be kept. Note is never marked itself and has to survive through
    // its parent, which the persistence test checks.
    table.Add("WithMusic", [&journal](engine::Scene& scene) {
        auto& music = scene.CreateEntity("Music");
        music.AddComponent<Traced>(journal, "music");
        scene.CreateEntity("Note", &music);
        scene.DontDestroyOnLoad(music);
    });
    return table;
}

TEST(SceneLifecycle, AwakeAfterTheBuildThenStartBeforeTheFirstUpdateInCreationOrder) {
    Journal journal;
    testsupport::HeadlessGame game(TwoScenes(journal), "A");
    EXPECT_EQ(journal, Journal{"A awake 7"});
    // Added outside a build function, so nothing sets its field before Awake and the journal shows
    // 0. Its Awake still comes before either component's Start.
    auto& late = game.scene().CreateEntity("late").AddComponent<Traced>(journal, "late");
    (void)late;
    // The first frame runs both Starts before any Update, and the second adds updates alone: two
    // awakes, two starts and four updates make the eight entries below.
    game.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"A awake 7", "late awake 0", "A start", "late start", "A update",
                                "late update", "A update", "late update"}));
}

TEST(SceneLifecycle, InactiveEntitiesAndDisabledComponentsDoNotUpdate) {
    Journal journal;
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    auto& parent = game.scene().CreateEntity("parent");
    game.scene().CreateEntity("child", &parent).AddComponent<Traced>(journal, "child");
    auto& off = game.scene().CreateEntity("off").AddComponent<Traced>(journal, "off");
    off.enabled = false;
    // Both components are switched off before their first frame, after they were added. Awake has
    // been journalled, but Start is withheld along with Update, so one frame adds nothing.
    parent.SetActive(false);
    game.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"child awake 0", "off awake 0"}));
    parent.SetActive(true);
    game.StepFrames(1);
    // The "off" component was created after the child, so its update would be the last entry if it
    // ran. Finding the child's there shows that reactivating the parent leaves the disabled
    // component silent.
    EXPECT_EQ(journal.back(), "child update");
}

TEST(SceneDestroy, IsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    engine::Scene& scene = game.scene();
    auto& parent = scene.CreateEntity("parent");
    auto& child = scene.CreateEntity("child", &parent);
    Journal journal;
    auto& traced = child.AddComponent<Traced>(journal, "child");
    engine::Ref<engine::Entity> parentRef(parent);
    engine::Ref<Traced> childRef(traced);

    // No frame has run yet, so the child still awaits its Start when its parent is doomed. The
    // mark reaches the child at once, while the memory stays valid until the frame ends; the plain
    // references must not be used after the step below.
    scene.Destroy(parent);
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(childRef.get(), &traced);             // still there until the frame ends
    EXPECT_EQ(scene.FindEntity("child"), nullptr);  // but no longer found
    EXPECT_EQ(scene.FindObjectOfType<Traced>(), nullptr);
    game.StepFrames(1);
    // The Refs turn false once their objects are freed, which is why the test asks them and not
    // the references parent, child and traced.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.Entities().size(), 0u);
    EXPECT_EQ(journal, Journal{"child awake 0"});  // a doomed component is not started
}

TEST(SceneLoad, IsARequestAppliedAtTheEndOfTheFrameAndTheLastOneWins) {
    Journal journal;
    testsupport::HeadlessGame game(TwoScenes(journal), "A");
    game.engine().LoadScene("B");
    game.engine().LoadScene("B");
    // An unknown name is logged and does not displace the pending request, so B still loads. The
    // request list keeps all three calls, the repeated and the unknown one included.
    game.engine().LoadScene("Nowhere");
    EXPECT_EQ(game.engine().ActiveSceneName(), "A");
    game.StepFrames(1);
    EXPECT_EQ(game.engine().ActiveSceneName(), "B");
    EXPECT_EQ(game.SceneLoadRequests(), (std::vector<std::string>{"B", "B", "Nowhere"}));
    EXPECT_TRUE(game.Logged("Scene not found: Nowhere"));
    EXPECT_EQ(game.FindEntity("A-thing"), nullptr);
    EXPECT_NE(game.FindEntity("B-thing"), nullptr);
}

TEST(SceneLoad, WaitsWhileTheGateRefusesAndTheSceneBeforeRunsOn) {
    Journal journal;
    testsupport::HeadlessGame game(TwoScenes(journal), "A");
    bool ready = false;
    std::vector<std::string> asked;
    // The gate reads ready through a reference, so flipping the variable later changes its answer
    // without setting a new gate.
    game.engine().SetSceneGate([&](const std::string& scene) {
        asked.push_back(scene);
        return ready;
    });
    game.engine().LoadScene("B");
    // A refused request stays pending and is asked about again the next frame. Three frames give
    // three questions and three updates of scene A.
    game.StepFrames(3);
    EXPECT_EQ(game.engine().ActiveSceneName(), "A");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A update"), 3);
    ready = true;
    // The fourth question is answered with yes and B becomes active within the same frame, which
    // makes four entries in asked.
    game.StepFrames(1);
    EXPECT_EQ(game.engine().ActiveSceneName(), "B");
    EXPECT_EQ(asked, (std::vector<std::string>{"B", "B", "B", "B"}));
    // Nothing pending: the gate is not asked.
    game.StepFrames(2);
    EXPECT_EQ(asked.size(), 4u);
}

TEST(SceneLoad, PersistentEntitiesSurviveWithTheirChildrenAndAreNotStartedAgain) {
    Journal journal;
    testsupport::HeadlessGame game(TwoScenes(journal), "WithMusic");
    // A Ref, not a pointer, so that an entity wrongly destroyed by one of the two loads would show
    // up as null in the assertion below.
    engine::Ref<engine::Entity> music(game.FindEntity("Music"));
    game.StepFrames(1);
    game.engine().LoadScene("A");
    game.StepFrames(1);
    game.engine().LoadScene("B");
    game.StepFrames(1);
    // An ASSERT, because the next line dereferences the Ref and must not run if the entity is
    // gone.
    ASSERT_TRUE(music);
    // The kept entity has to report the scene that is active now, not the one it was created in.
    EXPECT_EQ(&music->scene(), &game.scene());
    EXPECT_NE(game.FindEntity("Note"), nullptr);
    // Scene B has a Traced of its own, so the front element also fixes the order: entities carried
    // over come before those the new scene builds.
    EXPECT_EQ(game.scene().FindObjectsOfType<Traced>().front()->tag, "music");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "music start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "music awake 0"), 1);
}

TEST(SceneSearch, SeesComponentsAddedAfterAnEarlierSearchAndNotRemovedOnes) {
    Journal journal;
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    engine::Scene& scene = game.scene();
    EXPECT_EQ(scene.FindObjectOfType<Traced>(), nullptr);  // the type's first search: none yet
    auto& first = scene.CreateEntity("first");
    first.AddComponent<Traced>(journal, "first");
    scene.CreateEntity("second").AddComponent<Traced>(journal, "second");
    // Searches afresh on each call, so the later expectations see the scene as it is then and not
    // a stored list.
    auto tags = [&] {
        std::vector<std::string> found;
        for (const Traced* t : scene.FindObjectsOfType<Traced>()) found.push_back(t->tag);
        return found;
    };
    EXPECT_EQ(tags(), (std::vector<std::string>{"first", "second"}));
    first.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Traced>()->tag, "second");
    // Passing true includes inactive entities, and "first" leads again because it was created
    // first. Without it the search skips to "second".
    EXPECT_EQ(scene.FindObjectOfType<Traced>(true)->tag, "first");
    scene.Destroy(first);
    game.StepFrames(1);
    EXPECT_EQ(tags(), (std::vector<std::string>{"second"}));
}

TEST(Prefabs, InstantiateBuildsAtThePositionAndAwakesWithAuthoredFields) {
    Journal journal;
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    engine::Prefab bug{
        "bug_Regular", [&](engine::Entity& e) {
            auto& t = e.AddComponent<Traced>(journal, "bug");
            t.setting = 3;
            // The wing sits one unit along the prefab's own x axis. Turned by 90 degrees, (1, 0)
            // becomes (0, 1), and added to the position (4, 5) it gives the (4, 6) expected below.
            game.scene().CreateEntity("wing", &e).transform().SetLocalPosition({1, 0});
        }};
    engine::Entity* made = game.scene().Instantiate(bug, {4, 5}, 90);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "bug_Regular");
    // No frame has been stepped, so Awake ran within Instantiate, after the recipe had set the
    // field to 3.
    EXPECT_EQ(journal, Journal{"bug awake 3"});
    const engine::Vec3 wing = game.FindEntity("wing")->transform().Position();
    EXPECT_NEAR(wing.x, 4, 1e-5);
    EXPECT_NEAR(wing.y, 6, 1e-5);

    // The empty braces leave the prefab without a recipe. Instantiate then answers null and logs
    // the prefab's name, so callers have to check the result.
    EXPECT_EQ(game.scene().Instantiate(engine::Prefab{"empty", {}}, {0, 0}), nullptr);
    EXPECT_TRUE(game.Logged("Instantiate: prefab \"empty\" has no recipe"));
}

TEST(Transforms, WorldValuesComposeDownTheParentChain) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    auto& frog = game.scene().CreateEntity("frog");
    frog.transform().SetPosition({9, 1});
    frog.transform().SetLocalRotation(90);
    frog.transform().SetLocalScale({2, 2, 1});
    auto& tip = game.scene().CreateEntity("tip", &frog);
    // Scale applies first, then rotation, then position: (0, 1) doubles to (0, 2), turns to (-2,
    // 0), and from (9, 1) lands on (7, 1).
    tip.transform().SetLocalPosition({0, 1});
    EXPECT_NEAR(tip.transform().Position().x, 7, 1e-5);  // up, turned a quarter left, doubled
    EXPECT_NEAR(tip.transform().Position().y, 1, 1e-5);
    // The way back undoes the same steps in reverse: (9, 5) is (0, 4) away from the frog, turned
    // back that is (4, 0), and halved it is (2, 0).
    tip.transform().SetPosition({9, 5});
    EXPECT_NEAR(tip.transform().LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(tip.transform().LocalPosition().y, 0, 1e-5);
    tip.transform().SetParent(nullptr);  // keeps its place in the world
    EXPECT_NEAR(tip.transform().Position().y, 5, 1e-5);
    EXPECT_TRUE(frog.transform().Children().empty());
}

}  // namespace
