// Bug: the roaming box, the direction helpers under Freeze, hits and kills (counted, drone,
// the kill effects) and the wing flap. What a kill asks of the field: bug_field_test.cpp.
#include "game/bugs/bug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "tests/play/play_test_scene.h"
#include "tests/support/let_in.h"

namespace {

using engine::Vec2;

// A kind that records its hooks and opens the helpers to the tests.
struct ProbeBug : snaptongue::Bug {
    // Both counters only go up, so a test reads the total since the probe was made.
    int hitAbilities = 0;
    int killAbilities = 0;
    // Read once, in Start, so a change after the probe's first frame has no effect on its hits.
    int maxHitsOfKind = 1;

    // The 1 is the flight speed behind the limits in these tests: 5 units a second along an axis,
    // or 0.5 under Freeze.
    void Start() override { StandardStart(maxHitsOfKind, 1); }
    void ActivateOnHitAbility() override { ++hitAbilities; }
    void ActivateOnKillAbility() override { ++killAbilities; }

    using Bug::bugShake;
    using Bug::isBreakable;
    using Bug::NewDirection;
    using Bug::RandomSpawn_LR_Only;
    using Bug::RandomSpawnLocation;
    using Bug::spriteIndex;
    using Bug::TowardsCenter;
    using Bug::TowardsThisPoint;
    using Bug::useSecondary;
    using Bug::Vector2DirectionWithSpeed;
    using Bug::wingFlap;
    using Bug::xRangeMax;
    using Bug::xRangeMin;
    using Bug::yRangeMax;
    using Bug::yRangeMin;
};

// Overrides nothing; it only gives StartScene a controller type of this file's own.
struct Idle : snaptongue::GameManager {};

// Each test calls Start before anything else, because Probe and Touch use the scene and the parts
// it sets up.
struct BugTest : playtest::PlaySceneTest {
    void Start(playtest::SceneSetup setup = {}) {
        StartScene<Idle>(playtest::SeenAllRecord(1), setup);
    }

    // The reference is good until a frame runs after the probe is destroyed, so tests read a
    // killed probe before they step on.
    ProbeBug& Probe(Vec2 at, bool breakable = true, bool drone = false, int maxHits = 1) {
        engine::Entity* e = &testsupport::LetIn(
            game->scene(), playtest::BugPrefab<ProbeBug>("Probe", breakable, drone),
            engine::Vec3(at, 0));
        auto* bug = e->GetComponent<ProbeBug>();
        // Has to come between letting the bug in and its first frame, since that frame runs Start,
        // which takes the value over.
        bug->maxHitsOfKind = maxHits;
        game->StepFrames(1);  // its start
        return *bug;
    }
    // Calls the contact handler directly with the tongue's collider, so one call is exactly one
    // contact and no physics step is needed.
    void Touch(snaptongue::Bug& bug) {
        bug.OnTriggerEnter(*parts.tongue->GetComponent<engine::PolygonCollider>());
    }
};

TEST_F(BugTest, ANewDirectionPointsBackIntoTheRoamingBox) {
    Start();
    // The signs give the way back into the box. At (0.5, 9.5), left of it and above it, x must be
    // positive and y negative.
    struct BoxCase {
        Vec2 at;
        int xSign, ySign;  // 0: either way
    };
    ProbeBug& bug = Probe({9, 6});
    for (const BoxCase& c : {BoxCase{{0.5f, 6}, 1, 0},
                             {{17.5f, 6}, -1, 0},
                             {{9, 2.5f}, 0, 1},
                             {{9, 9.5f}, 0, -1},
                             {{0.5f, 9.5f}, 1, -1},
                             {{9, 6}, 0, 0}}) {
        // Moving the body is enough: the direction is worked out from where it is now, without a
        // frame in between.
        bug.GetComponent<engine::RigidBody>()->SetPosition(c.at);
        // Starting values far outside the range, so the first draw replaces both. The two axes
        // share them.
        float smallest = 1e9f;
        float largest = -1e9f;
        for (int i = 0; i < 200; ++i) {
            const Vec2 v = bug.NewDirection(1);
            if (c.xSign) {
                // Multiplying by the sign lets one comparison serve both sides: at x = 17.5 a
                // velocity of -3 gives 3, which passes. A velocity of 0 fails.
                EXPECT_GT(v.x * c.xSign, 0) << c.at.x << "," << c.at.y;
            }
            if (c.ySign) {
                EXPECT_GT(v.y * c.ySign, 0) << c.at.x << "," << c.at.y;
            }
            EXPECT_LE(std::abs(v.x), 5);
            EXPECT_LE(std::abs(v.y), 5);
            smallest = std::min({smallest, v.x, v.y});
            largest = std::max({largest, v.x, v.y});
        }
        // Only the middle point leaves both axes free; elsewhere one of them is forced to a single
        // sign.
        if (!c.xSign && !c.ySign) {
            EXPECT_LT(smallest, -4);  // inside the box: up to 5 units a second either way
            EXPECT_GT(largest, 4);
        }
    }
}

TEST_F(BugTest, FreezeSlowsDirectionsButNotTheOffsetTowardAPoint) {
    Start();
    ProbeBug& bug = Probe({4, 5});
    // Switches Freeze on, which multiplies bug speed by 0.1.
    parts.powerUps->SetBugSpeed();
    for (int i = 0; i < 100; ++i) {
        const Vec2 v = bug.NewDirection(2);
        EXPECT_LE(std::abs(v.x), 1.0f + 1e-6f);  // a tenth of 5 × 2
        EXPECT_LE(std::abs(v.y), 1.0f + 1e-6f);
        // The full offset to (10, 8), with a jitter of f × speed × (−2 … 1).
        const Vec2 toward = bug.TowardsThisPoint(10, 8, 2);
        // No frame runs after the call above, so this is the position that the offset was measured
        // from.
        const Vec2 pos = bug.GetComponent<engine::RigidBody>()->Position();
        // Takes the offset away and divides by the step, 0.1 × 2 = 0.2. With the body at x = 4, a
        // result of 6.2 leaves 0.2, a jitter of 1.
        const float jitterX = (toward.x - (10 - pos.x)) / 0.2f;
        const float jitterY = (toward.y - (8 - pos.y)) / 0.2f;
        // The jitter comes in whole steps; the tolerance is for float rounding.
        EXPECT_NEAR(jitterX, std::round(jitterX), 1e-3);
        EXPECT_TRUE(jitterX >= -2.001f && jitterX <= 1.001f) << jitterX;
        EXPECT_TRUE(jitterY >= -2.001f && jitterY <= 1.001f) << jitterY;
    }
    // The vector is scaled without being normalised: (3, -4) × 2 × 0.1 = (0.6, -0.8).
    const Vec2 dash = bug.Vector2DirectionWithSpeed(3, -4, 2);
    EXPECT_NEAR(dash.x, 0.6f, 1e-6);
    EXPECT_NEAR(dash.y, -0.8f, 1e-6);
    // The bug is near x = 4, left of the centre at 9, so the answer is +1, and Freeze does not
    // shrink it.
    EXPECT_EQ(bug.TowardsCenter(), 1);
}

TEST_F(BugTest, AFreezeReachesABugAtItsNextChangeOfDirection) {
    Start();
    ProbeBug& bug = Probe({9, 6});
    auto* body = bug.GetComponent<engine::RigidBody>();
    // Fixes the time left to the next turn, which is otherwise random. Six frames are 0.1 s,
    // before the turn; seven more make about 0.217 s, just past it.
    bug.bugShake = 0.2f;
    const Vec2 before = body->Velocity();
    parts.powerUps->SetBugSpeed();
    game->StepFrames(6);
    EXPECT_EQ(body->Velocity(), before);
    game->StepFrames(7);
    const Vec2 slow = body->Velocity();
    EXPECT_NE(slow, before);
    EXPECT_LE(std::abs(slow.x), 0.5f + 1e-6f);
    EXPECT_LE(std::abs(slow.y), 0.5f + 1e-6f);
    // When Freeze ends the bug keeps its slow velocity until it turns again.
    bug.bugShake = 100;
    // Freeze lasts 7 s and has already run for 13 frames, so it is over by then, while the turn is
    // still more than 90 s away.
    game->StepSeconds(7);
    EXPECT_EQ(parts.powerUps->bugSpeed, 1);
    EXPECT_EQ(body->Velocity(), slow);
}

TEST_F(BugTest, HitsAndKillsFollowTheTagAndTheMaximum) {
    Start();
    // One hit kills a bug of maxHits 1, without its hit ability.
    ProbeBug& single = Probe({5, 5});
    Touch(single);
    EXPECT_EQ(single.hitAbilities, 0);
    EXPECT_EQ(single.killAbilities, 1);
    EXPECT_TRUE(single.entity().IsDestroyed());
    EXPECT_EQ(parts.stats->GetBugsKilled(), 1);
    Touch(single);  // a second contact in the same frame: still one kill
    EXPECT_EQ(parts.stats->GetBugsKilled(), 1);

    // Three hits allowed: the first two touches call the hit ability and the third kills.
    ProbeBug& tough = Probe({6, 5}, true, false, 3);
    Touch(tough);
    Touch(tough);
    EXPECT_EQ(tough.hitAbilities, 2);
    EXPECT_FALSE(tough.entity().IsDestroyed());
    Touch(tough);
    EXPECT_EQ(tough.killAbilities, 1);

    // Not breakable: the hit ability every time, never a kill.
    ProbeBug& shell = Probe({7, 5}, /*breakable=*/false);
    // Its maximum is still 1, so with the tag the first of these touches would have killed it.
    for (int i = 0; i < 5; ++i) Touch(shell);
    EXPECT_EQ(shell.hitAbilities, 5);
    EXPECT_EQ(shell.killAbilities, 0);
    EXPECT_FALSE(shell.entity().IsDestroyed());
    game->StepFrames(1);
    // The frame has cleared away the killed probes, and only the unbreakable one is left.
    EXPECT_EQ(BugsNamed("Probe"), 1);
}

TEST_F(BugTest, EveryKillLeavesSmokeAndOneInTenALegOrAWing) {
    Start();
    constexpr int kKills = 1000;
    // The effects remove themselves within a second: count them as they come.
    std::set<uint64_t> seen;
    // Counts whatever is new in the scene, probes included, but only the three effect names are
    // read.
    std::map<std::string, int> made;
    for (int i = 0; i < kKills; ++i) {
        engine::Entity* e = &testsupport::LetIn(
            game->scene(), playtest::BugPrefab<ProbeBug>("Probe"), engine::Vec3(Vec2(9, 5), 0));
        // The probe has to start before the touch, or its maximum of hits would not be set.
        game->StepFrames(1);
        Touch(*e->GetComponent<ProbeBug>());
        // Looks right after the kill, before another frame can remove an effect. Serials tell
        // entities apart even when memory is reused, so an effect that lives through several
        // rounds is counted once.
        for (const auto& entity : game->scene().Entities())
            if (seen.insert(entity->Serial()).second) ++made[entity->name];
    }
    EXPECT_EQ(made["SmokePuff"], kKills);
    // About 100 are expected; the spread of such a count is near 9.5, so 30 either way allows for
    // more than three times that.
    EXPECT_NEAR(made["effect_leg"], kKills / 10, 30);
    EXPECT_NEAR(made["effect_wing"], kKills / 10, 30);
}

// With no kill effects set up, the kill has to go through to the counter all the same.
TEST_F(BugTest, AKillWithoutEffectsInTheSceneStillCounts) {
    playtest::SceneSetup setup;
    setup.killEffects = false;
    Start(setup);
    ProbeBug& bug = Probe({5, 5});
    Touch(bug);
    EXPECT_EQ(parts.stats->GetBugsKilled(), 1);
}

TEST_F(BugTest, TheWingsFlapBetweenTwoFramesOfTheSetInUse) {
    Start();
    ProbeBug& bug = Probe({9, 6});
    auto* renderer = bug.GetComponent<engine::SpriteRenderer>();
    std::vector<float> widths;
    for (int i = 0; i < 30; ++i) {
        game->StepFrames(1);
        widths.push_back(renderer->sprite.worldSize.x);
    }
    // 0.05 s a frame: ten changes in half a second, between the primary set's two pictures.
    int changes = 0;
    for (size_t i = 1; i < widths.size(); ++i) {
        // Exact comparison works because the widths are the very constants the pictures were made
        // with.
        EXPECT_TRUE(widths[i] == 0.6f || widths[i] == 0.5f) << widths[i];
        changes += widths[i] != widths[i - 1];
    }
    // One change either way, depending on where the half second falls between flaps.
    EXPECT_NEAR(changes, 10, 1);
    bug.useSecondary = true;
    // Two wing frames, so at least one flap has picked its picture from the new set. Both of that
    // set's pictures are 0.7 high, so it does not matter which one shows.
    game->StepSeconds(0.1);
    EXPECT_EQ(renderer->sprite.worldSize.y, 0.7f);
}

TEST_F(BugTest, SpawnPointsForWhatABugLetsInAreLogged) {
    Start();
    ProbeBug& bug = Probe({9, 6});
    for (int i = 0; i < 50; ++i) {
        const Vec2 at = bug.RandomSpawnLocation();
        // The left edge, the right edge or the top of the field.
        EXPECT_TRUE(at.x == 0 || at.x == 18 || at.y == 10);
    }
    // Fifty draws must include the top and at least one side; which side is left open.
    EXPECT_GT(game->LogCount("Spawn from Top"), 0);
    EXPECT_GT(game->LogCount("Spawn from Left") + game->LogCount("Spawn from Right"), 0);
    // A side point: either side, at every whole height from 2 to 10, ends included.
    std::set<float> xs, heights;
    for (int i = 0; i < 400; ++i) {
        const Vec2 at = bug.RandomSpawn_LR_Only();
        xs.insert(at.x);
        heights.insert(at.y);
    }
    // Comparing whole sets catches a missing value as well as a stray one.
    EXPECT_EQ(xs, (std::set<float>{0, 18}));
    EXPECT_EQ(heights, (std::set<float>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
