// The bosses and their minions: the family table (hits, sounds, minions, flight, wing frame,
// mirroring), the cicada's molt window, the dragonfly's fire, the death's-head moth's moths,
// the queen's drones, the rhino's beetle clock, and the shells.
#include "game/bugs/bosses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/bugs/minions.h"
#include "game/bugs/moths.h"
#include "game/bugs/timer.h"
#include "game/frog/camera_controller.h"
#include "game/scenes/level_manager.h"
#include "tests/bugs/kind_test_scene.h"

namespace {

using engine::Vec2;
using kindtest::Template;
using namespace snaptongue;

// The tests build templates of the bosses and their minions, let them into a fresh scene, touch
// them as the tongue would and step the game at 60 frames a second. One table of expectations
// drives the three tests that compare the kinds with one another; the rest follow a single kind
// through its own timing. Results are read from outside: bugs counted by name, sounds counted by
// key, pictures, velocities and the level's counters. Since minions are found by name, the names
// given to the templates must match those in the table and in the tests.
constexpr float kTestMoltWindow = 2;
// Two seconds is short enough for a few periods to pass in a test, and the queen's count of timed
// drones is worked out from it.
constexpr float kTestDroneInterval = 2;

engine::Prefab Shell() {
    return Template<Bug_CicadaShell>("Shell", {}, false, true);
}
engine::Prefab BeeDrone() {
    return Template<Bug_BeeDrone>("Bee Drone", {}, true, true);
}
engine::Prefab Beetle() {
    return Template<Bug_DungBeetleDrone>("Beetle", {}, true, true);
}
engine::Prefab FireDrone() {
    return Template<Bug_FireDrone>("Fire Drone", {}, true, true);
}

// The window is set to the tests' own length so that they can turn it into frames: 2 s is 120
// frames.
engine::Prefab Cicada() {
    return Template<Bug_BOSS_Cicada>("Cicada", [](Bug_BOSS_Cicada& b) {
        b.cicadaShell = Shell();
        b.shellTimer_StartValue = kTestMoltWindow;
    });
}
// All three moth templates share one name, so BugsNamed("Moth") counts the moths together
// whichever of the three a hit picks.
engine::Prefab DeathsHead() {
    return Template<Bug_BOSS_DH>("Death's-Head", [](Bug_BOSS_DH& b) {
        b.moth_Clown = Template<Bug_Moth_Clown>("Moth");
        b.moth_Tarvel = Template<Bug_Moth_Tarvel>("Moth");
        b.moth_Imperial = Template<Bug_Moth_Imperial>("Moth");
    });
}
// The two flame pictures differ in width but share the height 1.5, so a test can tell that the
// flame shows by its height, whichever picture is up. The flame's renderer is created in the setup
// step because it belongs to one particular dragonfly.
engine::Prefab Dragonfly() {
    return Template<Bug_BOSS_Dragonfly>("Dragonfly", [](Bug_BOSS_Dragonfly& b) {
        b.fireDrone = FireDrone();
        b.fireSprites = {engine::Sprite::Solid({1, 1.5f}), engine::Sprite::Solid({0.9f, 1.5f})};
        b.fireSprite =
            &b.scene().CreateEntity("Flame", &b.entity()).AddComponent<engine::SpriteRenderer>();
    });
}
engine::Prefab QueenBee() {
    return Template<Bug_BOSS_QueenBee>("Queen Bee", [](Bug_BOSS_QueenBee& b) {
        b.beeDrone = BeeDrone();
        b.droneTimer_StartValue = kTestDroneInterval;
    });
}
engine::Prefab Rhino() {
    return Template<Bug_BOSS_Rhino>("Rhino", [](Bug_BOSS_Rhino& b) { b.beetleDrone = Beetle(); });
}

// One row of expectations per kind. An empty minion name switches the minion checks off, and a
// null hitKey means that a hit which does not kill is silent.
struct FamilyCase {
    std::string name;
    engine::Prefab prefab;
    int maxHits;               // counted hits that eat it; 0: never eaten
    float speed;               // 0: a drift of its own
    float shakeMin, shakeMax;  // seconds between two changes of direction
    float wingFrame;           // 0: no wings
    bool mirrors;
    std::string minion;  // what it releases
    // The first is counted right after the bug is let in, the second after its first hit. The
    // dragonfly has 0 for both because its drones come from a touch in flame, and the table test
    // waits the flame out.
    int minionsAtStart, minionsPerHit;
    const char* hitKey;
    // Null just for the shell, which is never eaten and so never reaches the check of this key.
    const char* killKey;
    // Whether eating it raises the level's number of killed bugs by one; minions leave it as it
    // was.
    bool counted;
    bool beetleClock;  // the scene holds the "Dung Beetle Timer"
};

// The templates are built anew on each call, so the tests that walk the table share none of them.
std::vector<FamilyCase> FamilyTable() {
    return {
        {"cicada", Cicada(), 2, 1.5f, 0.5f, 1, 0.1f, true, "Shell", 1, 1, "cicada", "cicada", true,
         false},
        {"death's-head", DeathsHead(), 3, 1, 0.01f, 0.5f, 0.1f, false, "Moth", 0, 5, "DHmoth",
         "DHmoth", true, false},
        {"dragonfly", Dragonfly(), 3, 1.5f, 0.01f, 0.5f, 0.1f, false, "Fire Drone", 0, 0,
         "dragonfly", "dragonfly", true, false},
        {"queen bee", QueenBee(), 3, 1.75f, 0.01f, 0.5f, 0.1f, true, "Bee Drone", 3, 5, "queenbee",
         "queenbee", true, false},
        {"rhino", Rhino(), 3, 1.5f, 0.5f, 1, 0.05f, true, "Beetle", 2, 1, "rhinobeetle",
         "rhinobeetle", true, true},
        {"bee drone", BeeDrone(), 1, 0.5f, 0.01f, 0.5f, 0.05f, true, "", 0, 0, nullptr, "dronebee",
         false, false},
        {"dung beetle", Beetle(), 1, 3, 0.4f, 0.5f, 0.05f, true, "", 0, 0, nullptr, "dungbeetle",
         false, false},
        {"fire drone", FireDrone(), 1, 1, 0.01f, 0.5f, 0.05f, true, "", 0, 0, nullptr, "firefly",
         false, false},
        {"shell", Shell(), 0, 0, 0, 0, 0, true, "", 0, 0, nullptr, nullptr, false, false},
    };
}

struct BossTest : kindtest::KindTest {
    // The field holds the rhino's beetle clock; without it, dung beetles only roam.
    void StartWith(bool beetleClock) {
        Start();
        if (beetleClock) return;
        game->scene().Destroy(*game->FindEntity(Bug_BOSS_Rhino::kBeetleTimerName));
        game->StepFrames(1);
    }
    // Neither the entity nor its timer is checked for null, so this may be called only in a scene
    // that still has the clock, that is, not after StartWith(false).
    Timer& BeetleClock() {
        return *game->FindEntity(Bug_BOSS_Rhino::kBeetleTimerName)->GetComponent<Timer>();
    }
    // The dragonfly can be hurt only between its fire phases.
    void WaitTillHurtable(const engine::Entity& bug) {
        const auto* dragonfly = bug.GetComponent<Bug_BOSS_Dragonfly>();
        // For other kinds the pointer is null and the loop ends at once. The limit of 600 frames
        // is 10 s, well beyond the longest flame of 4 s, and keeps a dragonfly that never stops
        // burning from hanging the test.
        for (int i = 0; dragonfly && dragonfly->IsBreathingFire() && i < 600; ++i)
            game->StepFrames(1);
    }
};

// Touches each kind until one hit short of its death, checks what those hits did, then gives the
// last one. The bee drone, with one hit, skips straight to the killing touch.
TEST_F(BossTest, EachKindTakesItsHitsReleasesItsMinionsAndPlaysItsKeys) {
    for (const FamilyCase& c : FamilyTable()) {
        StartWith(c.beetleClock);
        engine::Entity& bug = Spawn(c.prefab, {9, 7.5f});
        int minions = c.minion.empty() ? 0 : BugsNamed(c.minion);
        EXPECT_EQ(minions, c.minionsAtStart) << c.name;
        // A kind that takes 3 hits gets 2 here and survives them. The shell has no last hit, so 5
        // touches stand in to show that it is not eaten.
        const int hits = c.maxHits > 0 ? c.maxHits - 1 : 5;
        for (int i = 0; i < hits; ++i) {
            WaitTillHurtable(bug);
            Touch(bug);
            EXPECT_FALSE(bug.IsDestroyed()) << c.name;
            // Compared on the first hit alone, against the number that was there at the start: for
            // the queen 3 + 5 = 8.
            if (i == 0 && !c.minion.empty()) {
                EXPECT_EQ(BugsNamed(c.minion), minions + c.minionsPerHit) << c.name;
            }
        }
        // The total over all bug sounds must equal the hits too, so a hit that played a second,
        // different key would show up here.
        EXPECT_EQ(BugSoundsPlayed(), c.hitKey ? hits : 0) << c.name;
        if (c.hitKey) {
            EXPECT_EQ(Played(c.hitKey), hits) << c.name;
        }
        if (c.maxHits == 0) continue;
        // Read just before the killing touch, so the later difference is that one kill: 1 for a
        // counted kind, 0 for a minion.
        const int killedBefore = parts.stats->GetBugsKilled();
        WaitTillHurtable(bug);
        Touch(bug);
        EXPECT_TRUE(bug.IsDestroyed()) << c.name;
        // Where hits and the kill share a key, the earlier hits are part of its count: the queen
        // plays hers 2 + 1 = 3 times. The null check must come first, as a string cannot be built
        // from a null key.
        const bool sameKey = c.hitKey && std::string(c.hitKey) == c.killKey;
        EXPECT_EQ(Played(c.killKey), (sameKey ? hits : 0) + 1) << c.name;
        EXPECT_EQ(parts.stats->GetBugsKilled(), killedBefore + (c.counted ? 1 : 0)) << c.name;
    }
}

// Watches each kind for 20 s and measures from outside: a turn is a frame on which the velocity
// changed, a flap one on which the width of the picture changed.
TEST_F(BossTest, EachKindFliesAtItsSpeedTurnsAtItsPaceAndFlapsAtItsWingFrame) {
    for (const FamilyCase& c : FamilyTable()) {
        // The shell has neither a speed of this kind nor wings, so there is nothing to measure.
        if (c.speed == 0) continue;
        // The dung beetle must fly without the clock here: homing in would change its velocity on
        // each frame and break the lower limit of 24 frames between turns.
        StartWith(c.beetleClock);
        engine::Entity& bug = Spawn(c.prefab, {9, 7.5f});
        float fastest = 0;
        Vec2 lastVelocity = Velocity(bug);
        float lastPicture = Picture(bug).x;
        int sinceTurn = 0, sinceFlap = 0, turns = 0;
        int shortestTurn = 1000, longestTurn = 0, shortestFlap = 1000;
        for (int i = 0; i < 60 * 20; ++i) {
            game->StepFrames(1);
            ++sinceTurn, ++sinceFlap;
            const Vec2 v = Velocity(bug);
            // The limit holds for each axis by itself, not for the length of the velocity, so the
            // larger of the two is kept.
            fastest = std::max({fastest, std::abs(v.x), std::abs(v.y)});
            if (v != lastVelocity) {
                // The first turn comes after the start's own, standard draw.
                if (turns++ > 0) {
                    shortestTurn = std::min(shortestTurn, sinceTurn);
                    longestTurn = std::max(longestTurn, sinceTurn);
                }
                lastVelocity = v;
                sinceTurn = 0;
            }
            if (Picture(bug).x != lastPicture) {
                // The first few frames are passed over so that a first picture set at the start
                // does not count as a very short flap.
                if (i > 10) shortestFlap = std::min(shortestFlap, sinceFlap);
                lastPicture = Picture(bug).x;
                sinceFlap = 0;
            }
        }
        EXPECT_LE(fastest, 5 * c.speed + 1e-5f) << c.name;
        // Twenty seconds hold enough draws for one to come near the top: for the queen above
        // 7.875, with 8.75 as the most allowed.
        EXPECT_GT(fastest, 4.5f * c.speed) << c.name;
        EXPECT_GE(shortestTurn, std::floor(c.shakeMin * 60)) << c.name;
        // One frame of slack, because a change can come only on a whole frame. For the cicada the
        // turns must lie between 30 and 61 frames.
        EXPECT_LE(longestTurn, std::ceil(c.shakeMax * 60) + 1) << c.name;
        // 0.1 s is 6 frames and 0.05 s is 3, give or take one for rounding to whole frames.
        EXPECT_NEAR(shortestFlap, c.wingFrame * 60, 1) << c.name;
    }
}

// Mirroring is drawn by chance, so 30 of a kind are let in and the mirrored ones counted. The
// limits of 6 to 24 are wide enough for an even draw to miss them very rarely.
TEST_F(BossTest, KindsMirrorAtStartAsTheirTableSays) {
    for (const FamilyCase& c : FamilyTable()) {
        StartWith(c.beetleClock);
        std::vector<engine::Entity*> bugs;
        for (int i = 0; i < 30; ++i)
            bugs.push_back(&testsupport::LetIn(game->scene(), c.prefab, {9, 7.5f, 0}));
        // The draw happens in the bug's start, which needs this frame to run.
        game->StepFrames(1);
        int mirrored = 0;
        // The bosses let in minions as they start, so the count goes over the kept pointers and
        // not over the whole scene.
        for (engine::Entity* e : bugs) mirrored += e->GetComponent<engine::SpriteRenderer>()->flipX;
        if (c.mirrors) {
            EXPECT_TRUE(mirrored > 5 && mirrored < 25) << c.name << " " << mirrored;
        } else {
            EXPECT_EQ(mirrored, 0) << c.name;
        }
    }
}

// Follows one queen through her three picture sets, told apart by height: 0.6 whole, 0.7 after one
// hit, 0.8 after two. She is then left at two hits and watched for 30 s.
TEST_F(BossTest, BossesShowTwoDamageStagesAndKeepToTheirBand) {
    Start();
    engine::Entity& boss = Spawn(QueenBee(), {9, 7.5f});
    const Vec2 start = Position(boss);
    EXPECT_EQ(BugsNamed("Bee Drone"), 3);
    for (const auto& e : game->scene().Entities()) {
        if (e->name != "Bee Drone") continue;
        // Let in one under the boss, all at one point (and moved one step since).
        EXPECT_NEAR(Position(*e).x, start.x, 0.2f);
        EXPECT_NEAR(Position(*e).y, start.y - 1, 0.2f);
    }
    // 0.2 s spans two wing frames of 0.1 s, so the picture read next has been drawn from the
    // current set.
    game->StepSeconds(0.2);
    EXPECT_EQ(SetShown(boss), 0.6f);
    Touch(boss);
    game->StepSeconds(0.2);
    EXPECT_EQ(SetShown(boss), 0.7f);
    Touch(boss);
    game->StepSeconds(0.2);
    EXPECT_EQ(SetShown(boss), 0.8f);
    // Each turn that finds it below or above the band (y 6.5 to 8.5) heads back into it.
    Vec2 last = Velocity(boss);
    int backInto = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        game->StepFrames(1);
        const Vec2 v = Velocity(boss);
        if (v == last) continue;
        last = v;
        // The position read already includes this frame's step at the new velocity, so that step
        // is taken off again. At y 8.6 with a velocity of -6 it turned at 8.6 + 0.1 = 8.7, above
        // the band.
        const float y = Position(boss).y - v.y / 60;  // where it turned
        if (y < 6.5f) {
            EXPECT_GT(v.y, 0) << y;
        }
        if (y > 8.5f) {
            EXPECT_LT(v.y, 0) << y;
        }
        // Turns made inside the band may go either way and are not counted.
        backInto += y < 6.5f || y > 8.5f;
    }
    // Makes sure the two checks above were really put to use: without strays out of the band the
    // loop would prove nothing.
    EXPECT_GT(backInto, 5);
}

// The same two bosses release 3 drones and 2 beetles when they start at x 9; at x 0 and left of it
// they must release none.
TEST_F(BossTest, MinionsAreNotReleasedByABossAtTheLeftEdge) {
    Start();
    Spawn(QueenBee(), {0, 7.5f});
    Spawn(Rhino(), {-1, 7.5f});
    EXPECT_EQ(BugsNamed("Bee Drone"), 0);
    EXPECT_EQ(BugsNamed("Beetle"), 0);
}

TEST_F(BossTest, TheCicadaNeedsTwoHitsInsideOneMoltWindow) {
    Start();
    engine::Entity& cicada = Spawn(Cicada(), {9, 7.5f});
    Touch(cicada);  // molts: the window opens
    // 0.15 s past the end leaves time for the window to close and for the next wing frame to show
    // the whole picture.
    game->StepSeconds(kTestMoltWindow + 0.15);
    EXPECT_EQ(SetShown(cicada), 0.6f);  // whole again, and the count started over
    // The first hit of a new count. Had the earlier one still counted, this would be the second
    // and would eat it.
    Touch(cicada);
    EXPECT_FALSE(cicada.IsDestroyed());
    game->StepSeconds(kTestMoltWindow - 0.1);  // late in the window, but inside it
    Touch(cicada);
    EXPECT_TRUE(cicada.IsDestroyed());
    // The touch that eats it drops no shell: 1 at the start + 2 molts = 3.
    EXPECT_EQ(BugsNamed("Shell"), 3);  // the start's and one per molt
    // Each of the three touches plays the same key, the two molts and the kill.
    EXPECT_EQ(Played("cicada"), 3);
}

// Its first shell drops as it starts, a unit under it; its molt window closes on time, to the
// frame.
TEST_F(BossTest, TheCicadaDropsAShellAsItStartsAndItsWindowClosesOnTime) {
    for (const bool late : {false, true}) {
        Start();
        engine::Entity& cicada = Spawn(Cicada(), {9, 7.5f});
        ASSERT_EQ(BugsNamed("Shell"), 1);
        for (const auto& e : game->scene().Entities()) {
            if (e->name != "Shell") continue;
            // Exact equality works because the shell is looked at before any further frame can
            // move it.
            EXPECT_EQ(e->transform().Position(), (engine::Vec3{9, 6.5f, 0}));
        }
        Touch(cicada);  // molts: the window opens for kTestMoltWindow seconds
        const int window = static_cast<int>(kTestMoltWindow * 60);
        // With a window of 120 frames the second touch comes after 118 or 122, two frames to
        // either side of the close.
        game->StepFrames(late ? window + 2 : window - 2);
        Touch(cicada);
        EXPECT_EQ(cicada.IsDestroyed(), !late) << (late ? "just after" : "just before");
    }
}

// Records the picture on each frame of one window and 6 frames beyond it, 126 in all, then checks
// three stretches of that record.
TEST_F(BossTest, TheCicadaBlinksThroughTheLastMomentsOfItsWindow) {
    Start();
    auto& cicada = SpawnKind<Bug_BOSS_Cicada>(Cicada(), {9, 7.5f});
    Touch(cicada);
    std::vector<float> shown;
    for (int i = 0; i < std::lround(kTestMoltWindow * 60) + 6; ++i) {
        game->StepFrames(1);
        shown.push_back(SetShown(cicada.entity()));
    }
    // Molted throughout, but whole again for some wing frames of the last 0.4 s.
    const auto lastStretch = shown.end() - 30;
    // The first 6 frames are left out because the picture from before the molt may still be up
    // until the next wing frame. From there to frame 96 it must look molted without a break.
    EXPECT_TRUE(std::all_of(shown.begin() + 6, lastStretch, [](float h) { return h == 0.7f; }));
    // Searches frames 96 to 120, the last 24 before the close. The final 6 are left out, since
    // there it is whole anyway and would be found without any blinking.
    EXPECT_NE(std::find(lastStretch, shown.end() - 6, 0.6f), shown.end() - 6);
    EXPECT_EQ(shown.back(), 0.6f);
}

// Takes one dragonfly through a touch in flame, a touch between flames and the two that finish it,
// to show that the first costs it nothing while the other three add up to its death.
TEST_F(BossTest, TheDragonflyBurnsWhoTouchesItInFlameAndIsHurtOnlyBetweenFlames) {
    Start();
    auto& shaker = *game->Find<CameraController>();
    auto& dragonfly = SpawnKind<Bug_BOSS_Dragonfly>(Dragonfly(), {9, 7.5f});
    EXPECT_TRUE(dragonfly.IsBreathingFire());
    game->StepSeconds(0.2);
    EXPECT_EQ(dragonfly.fireSprite->sprite.worldSize.y, 1.5f);  // the flame shows

    // In flame: no hit, a rumble, a second's shake and three fire drones under it.
    const int vibrations = game->engine().VibrationCount();
    Touch(dragonfly);
    EXPECT_EQ(game->engine().VibrationCount(), vibrations + 1);
    EXPECT_EQ(shaker.shakeAmount, Bug_BOSS_Dragonfly::kShakeFactor);
    EXPECT_EQ(BugsNamed("Fire Drone"), 3);
    // 0.95 s and then 1.05 s after the touch: the two checks close in on a shake of one second.
    game->StepSeconds(0.95);
    EXPECT_TRUE(shaker.IsShaking());
    game->StepSeconds(0.1);
    EXPECT_FALSE(shaker.IsShaking());
    // The touch in flame plays the sound although it takes no hit.
    EXPECT_EQ(Played("dragonfly"), 1);

    // Between flames: a counted hit, and it flares up again on the next frame.
    WaitTillHurtable(dragonfly.entity());
    // A pause between flames lasts at least a second, so 0.2 s later it is still in the pause and
    // the flame picture has had time to go.
    game->StepSeconds(0.2);
    EXPECT_EQ(dragonfly.fireSprite->sprite.worldSize.y, 0);  // no flame between phases
    Touch(dragonfly);
    // The touch itself does not light the flame; that waits for the dragonfly's next frame, so the
    // state is checked on both sides of one step.
    EXPECT_FALSE(dragonfly.IsBreathingFire());
    game->StepFrames(1);
    EXPECT_TRUE(dragonfly.IsBreathingFire());
    // Still the three from the touch in flame: a counted hit lets in none.
    EXPECT_EQ(BugsNamed("Fire Drone"), 3);
    // Two more counted hits eat it: the touch in flame took none.
    for (int i = 0; i < 2; ++i) {
        WaitTillHurtable(dragonfly.entity());
        Touch(dragonfly);
    }
    EXPECT_TRUE(dragonfly.entity().IsDestroyed());
}

// Measures a minute of flames and of the pauses between them, both in the same list.
TEST_F(BossTest, TheDragonflysFirePhasesLastOneToFourSeconds) {
    Start();
    auto& dragonfly = SpawnKind<Bug_BOSS_Dragonfly>(Dragonfly(), {9, 7.5f});
    std::vector<int> phases;
    bool fire = dragonfly.IsBreathingFire();
    int length = 1;
    for (int i = 0; i < 60 * 60; ++i) {
        game->StepFrames(1);
        if (dragonfly.IsBreathingFire() == fire) {
            ++length;
            continue;
        }
        phases.push_back(length);
        fire = !fire;
        // Zero and not one: the frame on which the state changed is left out of the phase that it
        // begins.
        length = 0;
    }
    // Even if each phase took its full 4 s, 3600 frames would hold more than 14, so a shorter list
    // means that the changes have stopped. The phase still running at the end is not in it.
    ASSERT_GT(phases.size(), 10u);
    EXPECT_NEAR(phases.front(), 3 * 60, 1);  // its first flame
    for (size_t i = 1; i < phases.size(); ++i)
        EXPECT_TRUE(phases[i] >= 60 && phases[i] <= 4 * 60 + 1) << phases[i];
}

TEST_F(BossTest, TheFireDronesAreLetInUnderTheDragonfly) {
    Start();
    auto& dragonfly = SpawnKind<Bug_BOSS_Dragonfly>(Dragonfly(), {9, 7.5f});
    const Vec2 at = Position(dragonfly.entity());
    Touch(dragonfly);
    for (const auto& e : game->scene().Entities()) {
        if (e->name != "Fire Drone") continue;
        // No frame runs between the touch and this check, so the drones still stand exactly where
        // they were let in, one unit below the boss.
        EXPECT_EQ(e->transform().Position(), (engine::Vec3{at.x, at.y - 1, 0}));
    }
}

// A field that, as the timer mode's, admits no called-in bugs.
struct ReplacingField : kindtest::Idle {
    // In such a field a hit on the death's-head must bring no moths and leave the spawn count
    // alone.
    bool AdmitsCalledInBugs() const override { return false; }
};

struct DeathsHeadTest : BossTest {};

TEST_F(DeathsHeadTest, EachHitCallsInFiveCountedMothsOutsideTheTimerMode) {
    Start();
    engine::Entity& boss = Spawn(DeathsHead(), {9, 7.5f});
    // Both counters are read with the boss already there, so what is added afterwards comes from
    // the hit alone.
    const int alive = parts.stats->GetBugCount();
    const int spawned = parts.stats->GetTotalBugsSpawned();
    Touch(boss);
    EXPECT_EQ(BugsNamed("Moth"), 5);
    EXPECT_EQ(parts.stats->GetBugCount(), alive + 5);
    EXPECT_EQ(parts.stats->GetTotalBugsSpawned(), spawned + 5);
    for (const auto& e : game->scene().Entities()) {
        if (e->name != "Moth") continue;
        const engine::Vec3 p = e->transform().Position();
        // The field's left, right and upper edges are at x 0, x 18 and y 10. The moths have not
        // flown yet, so the comparison can be exact.
        EXPECT_TRUE(p.x == 0 || p.x == 18 || p.y == 10) << p.x << "," << p.y;  // at an edge
    }
    Touch(boss);
    EXPECT_EQ(BugsNamed("Moth"), 10);
    Touch(boss);  // eaten: no more
    EXPECT_EQ(BugsNamed("Moth"), 10);

    // A new scene, so the ten moths from before do not count in the checks that follow.
    StartScene<ReplacingField>(playtest::SeenAllRecord(1));
    engine::Entity& inTimerMode = Spawn(DeathsHead(), {9, 7.5f});
    Touch(inTimerMode);
    EXPECT_EQ(BugsNamed("Moth"), 0);
    EXPECT_EQ(parts.stats->GetTotalBugsSpawned(), 0);
}

// Each round measures speed and wing frame for 10 s and ends with the touch that leads to the next
// stage. The third touch eats the boss, and nothing reads it after that.
TEST_F(DeathsHeadTest, EachHitDoublesItsSpeedAndHalvesItsWingFrame) {
    Start();
    engine::Entity& boss = Spawn(DeathsHead(), {9, 7.5f});
    struct Stage {
        float speed;
        int wingFrames;
    };
    // The wing frame starts at 0.1 s, 6 frames, then halves to 3 and to 1.5. The last is given as
    // 2, with one frame of tolerance in the check.
    for (const Stage& s : {Stage{1, 6}, Stage{2, 3}, Stage{4, 2}}) {
        // Directions last at most 0.5 s, so after 0.6 s the velocity has been drawn at the new
        // speed.
        game->StepSeconds(0.6);  // past its next change of direction
        float fastest = 0;
        float last = Picture(boss).x;
        int since = 0, shortest = 1000;
        for (int i = 0; i < 600; ++i) {
            game->StepFrames(1);
            fastest = std::max({fastest, std::abs(Velocity(boss).x), std::abs(Velocity(boss).y)});
            ++since;
            if (Picture(boss).x != last) {
                if (i > 10) shortest = std::min(shortest, since);
                last = Picture(boss).x;
                since = 0;
            }
        }
        EXPECT_LE(fastest, 5 * s.speed + 1e-4f) << s.speed;
        EXPECT_GT(fastest, 4.5f * s.speed) << s.speed;
        EXPECT_NEAR(shortest, s.wingFrames, 1) << s.speed;
        Touch(boss);
    }
}

// The hits fall at 1, 3 and 5 s and the timed drones at 2 and 4 s. The total fits only if a hit
// does not restart the timer and the killing touch releases nothing.
TEST_F(BossTest, AQueenHitTwiceAndEatenHasReleasedThreeFiveFiveAndOnePerPeriod) {
    Start();
    engine::Entity& queen = Spawn(QueenBee(), {9, 7.5f});
    game->StepSeconds(1);
    Touch(queen);
    game->StepSeconds(2);
    Touch(queen);
    game->StepSeconds(2);
    Touch(queen);
    EXPECT_TRUE(queen.IsDestroyed());
    // 5 s at one drone every 2 s.
    EXPECT_EQ(BugsNamed("Bee Drone"), 3 + 5 + 5 + 2);
    game->StepSeconds(3);
    EXPECT_EQ(BugsNamed("Bee Drone"), 15);  // none once she is gone
}

TEST_F(BossTest, BeeDronesSwarmJustBelowTheQueenAndRoamOnceSheIsGone) {
    Start();
    engine::Entity& queen = Spawn(QueenBee(), {9, 7.5f});
    std::vector<engine::Entity*> drones;
    for (const auto& e : game->scene().Entities())
        if (e->name == "Bee Drone") drones.push_back(e.get());
    double below = 0, across = 0;
    int samples = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        game->StepFrames(1);
        // The first 2 s are left out, while the drones are still spreading from the single point
        // where they were let in.
        if (i < 120) continue;
        for (engine::Entity* d : drones) {
            below += Position(queen).y - Position(*d).y;
            // The widest distance is kept, not the mean: it shows that no drone strays far, while
            // the height is judged by its average.
            across = std::max<double>(across, std::abs(Position(*d).x - Position(queen).x));
            ++samples;
        }
    }
    // Each change aims at a point half a unit below the queen, up to 5.5 to either side.
    EXPECT_NEAR(below / samples, 0.5, 0.6);
    EXPECT_LT(across, 9);
    Touch(queen), Touch(queen), Touch(queen);
    // Eight seconds give drones that had followed her out of the box time to come back into it.
    game->StepSeconds(8);
    for (engine::Entity* d : drones) {
        // Back in the default box, x 1 to 17 and y 3 to 9 (strays of at most 2.5 past it).
        EXPECT_TRUE(Position(*d).x > -1.5f && Position(*d).x < 19.5f) << Position(*d).x;
        EXPECT_TRUE(Position(*d).y > 0.5f && Position(*d).y < 11.5f) << Position(*d).y;
    }
}

// Watches the clock for 10 s with the rhino in the scene, then touches the rhino until it is
// eaten.
TEST_F(BossTest, TheRhinoKeepsTheBeetleClockInThreeSecondCyclesAndReleasesABeetlePerHit) {
    Start();
    Timer& clock = BeetleClock();
    engine::Entity& rhino = Spawn(Rhino(), {9, 7.5f});
    EXPECT_EQ(BugsNamed("Beetle"), 2);
    float lowest = 10, highest = -10;
    int resets = 0;
    float last = clock.timeLeft;
    for (int i = 0; i < 60 * 10; ++i) {
        game->StepFrames(1);
        lowest = std::min(lowest, clock.timeLeft);
        highest = std::max(highest, clock.timeLeft);
        // The time left falls from frame to frame, so a rise marks a new cycle. In 10 s that
        // happens near 3, 6 and 9 s, three times.
        resets += clock.timeLeft > last;
        last = clock.timeLeft;
    }
    // The clock is started over only after it has run out, so it may be seen a little below zero,
    // by two frames at most.
    EXPECT_GE(lowest, -1.0f / 30);
    EXPECT_LE(highest, 3);
    EXPECT_EQ(resets, 3);
    Touch(rhino);
    Touch(rhino);
    EXPECT_EQ(BugsNamed("Beetle"), 4);
    Touch(rhino);
    // The third touch eats the rhino and releases no beetle.
    EXPECT_EQ(BugsNamed("Beetle"), 4);
}

TEST_F(BossTest, DungBeetlesRoamThenHomeInOnTheRhinoInTheLastSecondOfEachCycle) {
    Start();
    Timer& clock = BeetleClock();
    engine::Entity& rhino = Spawn(Rhino(), {15, 7.5f});
    // The rhino brings two beetles of its own; the test follows just this one, let in far from the
    // rhino so that aiming at it differs clearly from roaming.
    engine::Entity& beetle = Spawn(Beetle(), {3, 4});
    game->StepSeconds(0.6);
    int homingTurns = 0, roamingChanges = 0, roamingFrames = 0;
    Vec2 last = Velocity(beetle);
    for (int i = 0; i < 60 * 9; ++i) {
        game->StepFrames(1);
        const Vec2 v = Velocity(beetle);
        const bool changed = v != last;
        last = v;
        if (clock.timeLeft < 1) {
            if (!changed) continue;  // the last roaming move may run on for a moment
            // A fresh aim every frame: the offset to half a unit below the rhino, both as they
            // stood before this frame's step, plus a jitter of 6 × (−2 … 1) per axis.
            const Vec2 from = Position(beetle) - v * (1.0f / 60);
            const Vec2 to = Position(rhino) - Velocity(rhino) * (1.0f / 60) - Vec2{0, 0.5f};
            // What remains of the velocity after the aim is taken off, in units of 6. A remainder
            // of (6, -12) gives (1, -2), and whole numbers are what the next two checks ask for.
            const Vec2 jitter = (v - (to - from)) * (1.0f / 6);
            EXPECT_NEAR(jitter.x, std::round(jitter.x), 2e-3) << i;
            EXPECT_NEAR(jitter.y, std::round(jitter.y), 2e-3) << i;
            EXPECT_TRUE(jitter.x > -2.01f && jitter.x < 1.01f) << jitter.x;
            ++homingTurns;
        } else if (clock.timeLeft > 1.05f) {
            // Frames with between 1 and 1.05 s left belong to neither count, which keeps the
            // switch to homing out of the roaming figures.
            roamingChanges += changed;
            ++roamingFrames;
        }
    }
    // Most of the last second of each of the three cycles.
    EXPECT_GT(homingTurns, 3 * 30);
    // Otherwise a turn every 0.4 to 0.5 s.
    EXPECT_LE(roamingChanges, roamingFrames / 24 + 3);
    // Over three cycles there are some 350 roaming frames, which allows 8 to 17 changes; the 3 on
    // either side makes up for stretches cut off where homing begins.
    EXPECT_GE(roamingChanges, roamingFrames / 31 - 3);
}

// Two shells of the same age are parted just before their ten seconds are up, one inside the field
// and one to the left of it, so that their place alone decides which crumbles.
TEST_F(BossTest, ShellsDriftAndSinkAndCrumbleAfterTenSecondsOnlyInsideTheField) {
    Start();
    engine::Entity& inside = Spawn(Shell(), {9, 8});
    engine::Entity& outside = Spawn(Shell(), {9, 8});
    for (int i = 0; i < 5; ++i) Touch(inside);  // an obstacle: never eaten
    EXPECT_FALSE(inside.IsDestroyed());
    game->StepSeconds(5);
    EXPECT_LT(Position(inside).y, 8);  // sinking
    // 9.9 s in all, just short of the end, so both shells still exist when they are moved.
    game->StepSeconds(4.9);
    inside.GetComponent<engine::RigidBody>()->SetPosition({5, 4});
    auto* body = outside.GetComponent<engine::RigidBody>();
    body->SetPosition({-5, 4});
    game->StepSeconds(0.2);
    EXPECT_EQ(BugsNamed("Shell"), 1);  // the one left of the field stays
    EXPECT_FALSE(outside.IsDestroyed());
    EXPECT_EQ(BugsNamed("SmokePuff"), 1);
    body->SetPosition({5, 4});
    // Its ten seconds are already over, so it crumbles as soon as it is back in the field and no
    // new wait begins.
    game->StepFrames(2);
    EXPECT_EQ(BugsNamed("Shell"), 0);
    EXPECT_EQ(BugsNamed("SmokePuff"), 2);
    // Crumbling is not a kill: neither the counter nor the sounds may show a trace of it or of the
    // five touches.
    EXPECT_EQ(parts.stats->GetBugsKilled(), 0);
    EXPECT_EQ(BugSoundsPlayed(), 0);
}

TEST_F(BossTest, ShellsLieTurnedOnTheirSide) {
    Start();
    int ninety = 0, twoSeventy = 0;
    for (int i = 0; i < 20; ++i) {
        engine::Entity& shell = Spawn(Shell(), {9, 8});
        const float r = shell.transform().Rotation();
        ninety += r == 90;
        // 270 and -90 degrees are the same turn, so either way of writing it is accepted.
        twoSeventy += r == 270 || r == -90;
    }
    EXPECT_EQ(ninety + twoSeventy, 20);
    // Both sides must turn up among the 20, so a shell that always fell the same way would fail
    // one of these two checks.
    EXPECT_GT(ninety, 0);
    EXPECT_GT(twoSeventy, 0);
}

}  // namespace
