// Physics: trigger contacts from the engine's own pair set (once per overlap, even while a
// polygon is rescaled in place), trigger/solid switching, kinematic bodies that never push,
// bodies writing back to their transforms.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/headless_game.h"

namespace {

using engine::Vec2;

// Counts the trigger contacts its entity takes part in.
struct Hits : engine::Component {
    std::vector<std::string> with;
    void OnTriggerEnter(engine::Collider& other) override { with.push_back(other.entity().name); }
};

struct PhysicsTest : ::testing::Test {
    testsupport::HeadlessGame game{engine::SceneTable{}, ""};

    // A kinematic tongue along its local up axis, from its base at (9, 1).
    engine::Entity& MakeTongue(float length) {
        auto& e = game.scene().CreateEntity("tongue");
        e.transform().SetPosition({9, 1});
        e.transform().SetLocalScale({1, length, 1});
        e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
        e.AddComponent<engine::PolygonCollider>(
             std::vector<Vec2>{{-0.2f, 0}, {0.2f, 0}, {0.2f, 1}, {-0.2f, 1}})
            .SetTrigger(true);
        e.AddComponent<Hits>();
        return e;
    }

    engine::Entity& MakeBug(const std::string& name, Vec2 at, Vec2 velocity = {}) {
        auto& e = game.scene().CreateEntity(name);
        e.transform().SetPosition(at);
        auto& body = e.AddComponent<engine::RigidBody>();
        e.AddComponent<engine::CircleCollider>(0.3f).SetFilter(
            engine::CollisionFilter::InGroup(-1));
        e.AddComponent<Hits>();
        body.SetVelocity(velocity);
        return e;
    }

    static Hits& HitsOf(engine::Entity& e) { return *e.GetComponent<Hits>(); }
};

TEST_F(PhysicsTest, AStretchingTongueTouchesABugOnceAndBothSidesHearIt) {
    auto& tongue = MakeTongue(0.1f);
    auto& bug = MakeBug("bug", {9, 4});
    for (int frame = 1; frame <= 120; ++frame) {
        // Out to length 6 and back over two seconds: the bug stays inside for most of it.
        const float t = frame / 60.0f;
        tongue.transform().SetLocalScale({1, t < 1 ? 0.1f + 5.9f * t : 6 - 5.9f * (t - 1), 1});
        game.StepFrames(1);
    }
    EXPECT_EQ(HitsOf(tongue).with, std::vector<std::string>{"bug"});
    EXPECT_EQ(HitsOf(bug).with, std::vector<std::string>{"tongue"});
}

TEST_F(PhysicsTest, BugsPassThroughEachOtherWithoutContacts) {
    auto& a = MakeBug("a", {5, 5}, {1, 0});
    auto& b = MakeBug("b", {6, 5}, {-1, 0});
    a.GetComponent<engine::Collider>()->SetTrigger(true);
    game.StepSeconds(1.5);
    EXPECT_TRUE(HitsOf(a).with.empty());
    EXPECT_NEAR(a.transform().Position().x, 6.5f, 1e-3);  // flew on through
    EXPECT_NEAR(b.transform().Position().x, 4.5f, 1e-3);
}

TEST_F(PhysicsTest, TurningSolidEndsTheContactAndDoesNotPushTheBug) {
    auto& tongue = MakeTongue(6);
    auto& bug = MakeBug("bug", {9, 4});
    auto& shell = MakeBug("shell", {9, 5});
    shell.GetComponent<engine::Collider>()->SetTrigger(true);
    game.StepFrames(1);
    ASSERT_EQ(HitsOf(tongue).with.size(), 2u);

    tongue.GetComponent<engine::Collider>()->SetTrigger(false);
    tongue.transform().SetLocalScale({1, 5.9f, 1});  // still over both
    game.StepFrames(30);
    EXPECT_EQ(HitsOf(tongue).with.size(), 2u);
    EXPECT_EQ(HitsOf(bug).with.size(), 1u);
    EXPECT_EQ(bug.transform().Position(), engine::Vec3(9, 4));  // not shoved aside
    EXPECT_EQ(bug.GetComponent<engine::RigidBody>()->Velocity(), Vec2{});
}

TEST_F(PhysicsTest, TurningBackIntoATriggerWhileOverlappingBeginsANewContact) {
    auto& tongue = MakeTongue(6);
    auto& bug = MakeBug("bug", {9, 4});
    game.StepFrames(1);
    tongue.GetComponent<engine::Collider>()->SetTrigger(false);
    game.StepFrames(5);
    tongue.GetComponent<engine::Collider>()->SetTrigger(true);
    EXPECT_EQ(HitsOf(bug).with.size(), 1u);  // reported after the next step, not at once
    game.StepFrames(1);
    EXPECT_EQ(HitsOf(bug).with.size(), 2u);
    EXPECT_EQ(HitsOf(tongue).with.size(), 2u);
}

TEST_F(PhysicsTest, AColliderScaledToNothingTouchesNothingUntilItGrows) {
    auto& tongue = MakeTongue(6);
    auto& bug = MakeBug("bug", {9, 4});
    game.StepFrames(1);
    tongue.transform().SetLocalScale({1, 0, 1});
    game.StepFrames(2);
    tongue.transform().SetLocalScale({1, 6, 1});
    game.StepFrames(1);
    EXPECT_EQ(HitsOf(bug).with.size(), 2u);
}

TEST_F(PhysicsTest, ADisabledColliderTouchesNothingUntilEnabledAgain) {
    auto& tongue = MakeTongue(6);
    auto& bug = MakeBug("bug", {9, 4});
    game.StepFrames(1);
    auto* collider = tongue.GetComponent<engine::Collider>();
    collider->enabled = false;
    game.StepFrames(3);
    EXPECT_EQ(HitsOf(bug).with.size(), 1u);
    collider->enabled = true;
    game.StepFrames(2);
    EXPECT_EQ(HitsOf(bug).with.size(), 2u);
}

TEST_F(PhysicsTest, ADestroyedEntityLeavesThePhysicsBeforeTheNextStep) {
    auto& tongue = MakeTongue(0.1f);
    auto& bug = MakeBug("bug", {9, 4});
    // A handler that kills the bug on contact: the rest of the dispatch still reaches it.
    struct Killer : engine::Component {
        void OnTriggerEnter(engine::Collider& other) override { Destroy(other.entity()); }
    };
    tongue.AddComponent<Killer>();
    engine::Ref<engine::Entity> bugRef(bug);
    tongue.transform().SetLocalScale({1, 6, 1});
    game.StepFrames(1);
    EXPECT_FALSE(bugRef);
    EXPECT_EQ(HitsOf(tongue).with, std::vector<std::string>{"bug"});
    game.StepFrames(5);
    EXPECT_EQ(HitsOf(tongue).with.size(), 1u);
}

TEST_F(PhysicsTest, BodiesFollowTheirTransformsAndWriteBack) {
    auto& bug = MakeBug("bug", {2, 2}, {3, 0});
    game.StepSeconds(1);
    EXPECT_NEAR(bug.transform().Position().x, 5, 1e-3);
    bug.transform().SetPosition({19, 7});  // a teleport, as the cloud layer does
    game.StepFrames(1);
    EXPECT_NEAR(bug.transform().Position().x, 19.05f, 1e-3);
    EXPECT_NEAR(bug.transform().Position().y, 7, 1e-5);

    auto& cloud = game.scene().CreateEntity("cloud");
    auto& body = cloud.AddComponent<engine::RigidBody>();
    body.SetMass(2);
    body.AddForce({-24, 0});  // one step of force: dv = F dt / m
    game.StepFrames(2);
    EXPECT_NEAR(body.Velocity().x, -24.0f / 60 / 2, 1e-4);
}

// The engine's stand-ins for Box2D's profiling timers are the ones the library calls: a step of a
// world with bodies in it leaves its profile at zero (the library's own timers never read 0 for a
// whole step, and a step only ever writes the profile).
TEST(Box2DTimers, AStepReadsNoClock) {
    b2World world(b2Vec2(0, 0));
    for (int i = 0; i < 50; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i), 0);
        def.linearVelocity.Set(1, 0);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        world.CreateBody(&def)->CreateFixture(&circle, 1);
    }
    world.Step(1.0f / 60, 8, 3);
    const b2Profile& profile = world.GetProfile();
    EXPECT_EQ(profile.step, 0);
    EXPECT_EQ(profile.solve, 0);
    EXPECT_EQ(profile.solveVelocity, 0);
    EXPECT_EQ(profile.broadphase, 0);
}

}  // namespace
