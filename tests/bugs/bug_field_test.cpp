// The bug kinds against a fake field that writes down every call: what a kill, a hit and a
// start ask of the game, and in which order, with no play controller in the scene.
#include "game/bugs/bug_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/scene_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/bugs/bosses.h"
#include "game/bugs/bug.h"
#include "game/bugs/minions.h"
#include "tests/support/headless_game.h"

namespace {

using namespace snaptongue;
using Calls = std::vector<std::string>;

// The tests swap the game's field for one that adds a line of text to a list when a bug counts,
// plays a sound or switches something on, so that the calls and their order can be compared as
// plain strings. A bug is let in from its real template, tied to that field and given one frame to
// start; then the list is emptied and the tongue's collider is handed to it directly. Other tests
// set the answers the field gives and watch how the bugs fly or what they let in.
const char* Name(PowerUp mode) {
    switch (mode) {
        case PowerUp::Hangry:
            return "Hangry";
        case PowerUp::Swollen:
            return "Swollen";
        case PowerUp::Freeze:
            // Leaves the switch for the return at the end, so there is a word to return on each
            // path.
            break;
    }
    return "Freeze";
}

// Calls that change the game are written down; the questions a bug asks are answered from the
// public fields and leave nothing in the list.
struct FakeField : BugField {
    Calls calls;
    bool admits = true;
    float factor = 1;
    // Null unless a test names a boss, and then given as the answer for whichever kind is asked
    // for.
    Bug* boss = nullptr;

    void CountKill() override { calls.push_back("kill counted"); }
    void CountSpawn() override { calls.push_back("spawn counted"); }
    void ReplaceEatenBug() override { calls.push_back("replacement asked"); }
    bool AdmitsCalledInBugs() const override { return admits; }
    void PlayBugSound(BugKind kind) override { calls.push_back("sound " + KindName(kind)); }
    void ShakeCamera(float, float) override { calls.push_back("camera shaken"); }
    float BugSpeedFactor() const override { return factor; }
    void SwitchOn(PowerUp mode) override { calls.push_back(std::string("on ") + Name(mode)); }
    Bug* Boss(BugKind) const override { return boss; }

    static std::string KindName(BugKind kind) { return std::string(content::PictureKind(kind)); }
};

class BugFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneTable table;
        // The field and the tongue exist only once the game has built this scene, so both pointers
        // are filled in here and not in the fixture.
        table.Add("Field", [this](engine::Scene& scene) {
            field = &scene.CreateEntity("Field").AddComponent<FakeField>();
            tongue = &scene.CreateEntity("Tongue").AddComponent<engine::CircleCollider>(0.1f);
        });
        game = std::make_unique<testsupport::HeadlessGame>(std::move(table), "Field",
                                                           testsupport::HeadlessOptions().Seed(3));
        game->StepFrames(1);
    }

    Bug& LetIn(BugKind kind, engine::Vec2 at = {9, 7.5f}) {
        engine::Entity& e =
            *game->scene().Instantiate(content::BugTemplate(kind, game->scene()), {at.x, at.y, 0});
        Bug& bug = *e.GetComponent<Bug>();
        // Must be set before the frame below, in which the bug starts and may already call on its
        // field.
        bug.field = field;
        game->StepFrames(1);  // its start
        // Drops what the start itself asked for, so a test sees only the calls of its own touches.
        field->calls.clear();
        return bug;
    }
    void Touch(Bug& bug) { bug.OnTriggerEnter(*tongue); }
    // Touches the bug until it is eaten; the calls left are those of the eating touch.
    void EatUp(Bug& bug) {
        // The limit ends the loop for a bug that cannot be eaten.
        for (int i = 0; i < 50 && !bug.entity().IsDestroyed(); ++i) {
            field->calls.clear();
            Touch(bug);
        }
    }
    std::string Sound(BugKind kind) const { return "sound " + FakeField::KindName(kind); }

    std::unique_ptr<testsupport::HeadlessGame> game;
    FakeField* field = nullptr;
    engine::Collider* tongue = nullptr;
};

// Compares the whole list, so an extra call fails as surely as a missing one or a wrong order. For
// the gold bug that means six entries: count, replacement, sound, then Freeze, Swollen and Hangry.
TEST_F(BugFieldTest, AKillIsCountedThenReplacedThenItsAbilityRuns) {
    struct KillCase {
        BugKind kind;
        Calls after;  // what follows the count and the replacement
    };
    const KillCase cases[] = {
        {BugKind::Regular, {Sound(BugKind::Regular)}},
        {BugKind::Hangry, {Sound(BugKind::Hangry), "on Hangry"}},
        {BugKind::Freeze, {Sound(BugKind::Freeze), "on Freeze"}},
        {BugKind::Gold, {Sound(BugKind::Gold), "on Freeze", "on Swollen", "on Hangry"}},
        {BugKind::ClownMoth, {Sound(BugKind::ClownMoth)}},
    };
    for (const KillCase& c : cases) {
        Bug& bug = LetIn(c.kind);
        EatUp(bug);
        Calls expected{"kill counted", "replacement asked"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(field->calls, expected) << FakeField::KindName(c.kind);
    }
}

TEST_F(BugFieldTest, AnUncountedKillAsksNothingOfTheCounters) {
    Bug& drone = LetIn(BugKind::BeeDrone);
    Touch(drone);
    // One touch eats the drone, and its sound is the single entry: neither a count nor a
    // replacement.
    EXPECT_EQ(field->calls, Calls{Sound(BugKind::BeeDrone)});
}

TEST_F(BugFieldTest, HitsPlayAndSwitchOnThroughTheField) {
    Bug& bee = LetIn(BugKind::Bee);
    Touch(bee);
    // No kill is in the list, so this touch was a hit that the bee survived, and its power-up
    // comes on all the same.
    EXPECT_EQ(field->calls, (Calls{Sound(BugKind::Bee), "on Swollen"}));
}

TEST_F(BugFieldTest, CalledInMothsAreCountedOnlyWhereTheFieldAdmitsThem) {
    for (bool admits : {true, false}) {
        field->admits = admits;
        Bug& boss = LetIn(BugKind::DeathsHead);
        Touch(boss);
        // A list of that many equal entries, empty where the field does not admit the moths.
        const Calls spawns(admits ? Bug_BOSS_DH::kMothsPerHit : 0, "spawn counted");
        Calls expected{Sound(BugKind::DeathsHead)};
        expected.insert(expected.end(), spawns.begin(), spawns.end());
        EXPECT_EQ(field->calls, expected) << admits;
        // The boss outlives its one hit, so it is removed before the next round lets in another.
        game->scene().Destroy(boss.entity());
        game->StepFrames(1);
    }
}

TEST_F(BugFieldTest, WhatABugLetsInFliesInTheSameField) {
    Bug& boss = LetIn(BugKind::DeathsHead);
    Touch(boss);
    int moths = 0;
    for (Bug* bug : game->scene().FindObjectsOfType<Bug>()) {
        // The search finds the boss as well, which the test tied to the field itself.
        if (bug == &boss) continue;
        ++moths;
        EXPECT_EQ(bug->field.get(), field);
    }
    EXPECT_EQ(moths, Bug_BOSS_DH::kMothsPerHit);
}

TEST_F(BugFieldTest, TheFreezeFactorComesFromTheField) {
    // Set before the fly is let in, so that even its first velocity is slowed.
    field->factor = 0.1f;
    Bug& fly = LetIn(BugKind::Regular);
    for (int i = 0; i < 120; ++i) {
        game->StepFrames(1);
        const engine::Vec2 v = fly.GetComponent<engine::RigidBody>()->Velocity();
        EXPECT_LE(std::abs(v.x), 0.5f + 1e-5f);  // a tenth of the fastest, 5 units a second
        EXPECT_LE(std::abs(v.y), 0.5f + 1e-5f);
    }
}

TEST_F(BugFieldTest, ADroneFollowsTheBossTheFieldNames) {
    Bug& queen = LetIn(BugKind::QueenBee, {4, 8});
    // Named before the drone is let in, so the drone has a boss to follow from its start.
    field->boss = &queen;
    Bug& drone = LetIn(BugKind::BeeDrone, {14, 4});
    // The queen was let in at x 4 and the drone at x 14, so this is about 10. Later the distance
    // is taken to where she is by then, as she flies on too.
    const float before = std::abs(drone.GetComponent<engine::RigidBody>()->Position().x - 4);
    game->StepSeconds(3);
    EXPECT_LT(std::abs(drone.GetComponent<engine::RigidBody>()->Position().x -
                       queen.GetComponent<engine::RigidBody>()->Position().x),
              before);
}

}  // namespace
