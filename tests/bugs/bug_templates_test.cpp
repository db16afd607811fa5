// The authored templates of every kind: component, tag, picture sets, whether they count, and
// what the bosses carry; and what a kill of each does to the counters and the timer mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/bug_prefabs.h"
#include "game/bugs/bosses.h"
#include "game/bugs/minions.h"
#include "game/bugs/moths.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/bugs/timer.h"
#include "tests/bugs/kind_test_scene.h"

namespace {

using namespace snaptongue;

// One row of what the table-driven tests expect of a template. The prefab is borrowed: it points
// into the controller or into the fixture's minions, so a row is good only while those stay where
// they are. A count of 0 means that the kind leaves that picture set empty.
struct TemplateCase {
    std::string name;
    const engine::Prefab* prefab;
    std::function<bool(const Bug&)> isKind;
    bool breakable;
    bool drone;                  // neither its spawn nor its kill is counted
    size_t secondary, tertiary;  // frames in the other sets
};

// The cast answers by the run-time class, since the tests look each component up as a plain Bug. A
// class derived from Kind would pass as well.
template <class Kind>
std::function<bool(const Bug&)> Is() {
    return [](const Bug& bug) { return dynamic_cast<const Kind*>(&bug) != nullptr; };
}

// Start runs in SetUp, so each test finds the scene, the controller and the minions ready and must
// not start the scene itself.
struct BugTemplatesTest : kindtest::KindTest {
    // The field authors the controller's templates; the minions' come with their bosses.
    void SetUp() override {
        KindTest::SetUp();
        Start();
        controller = game->Find<kindtest::Idle>();
        // This order becomes the index order of minions, which Table reads by number: 0 is the
        // shell, 1 the bee drone, 2 the dung beetle and 3 the fire drone. Change both together.
        for (BugKind kind :
             {BugKind::CicadaShell, BugKind::BeeDrone, BugKind::DungBeetle, BugKind::FireDrone})
            minions.push_back(content::BugTemplate(kind, game->scene()));
    }

    // The last four rows hold addresses of elements of minions, so nothing may be added to that
    // vector while a table is in use: growing it can move the elements and leave those rows
    // dangling.
    std::vector<TemplateCase> Table() const {
        const GameManager& g = *controller;
        return {
            {"regular", &g.bug_Regular, Is<Bug_Regular>(), true, false, 0, 0},
            {"gold", &g.bug_Gold, Is<Bug_Gold>(), true, false, 0, 0},
            {"hangry", &g.bug_Hangry, Is<Bug_Hangry>(), true, false, 0, 0},
            {"horsefly", &g.bug_Horsefly, Is<Bug_Horsefly>(), true, false, 0, 0},
            {"lighting", &g.bug_Lighting, Is<Bug_Lighting>(), false, false, 2, 0},
            {"gnat", &g.bug_Gnat, Is<Bug_Gnat>(), true, false, 0, 0},
            {"bee", &g.bug_Bee, Is<Bug_Bee>(), true, true, 0, 0},
            {"stinkbug", &g.bug_Stinkbug, Is<Bug_Stinkbug>(), true, true, 0, 0},
            {"ladybug", &g.bug_Ladybug, Is<Bug_Ladybug>(), true, false, 2, 0},
            {"freeze", &g.bug_Freeze, Is<Bug_Freeze>(), true, false, 2, 0},
            {"mosquito", &g.bug_Mosquito, Is<Bug_Mosquito>(), true, false, 0, 0},
            {"deerfly", &g.bug_Deerfly, Is<Bug_Deerfly>(), true, false, 0, 0},
            {"clown", &g.moth_Clown, Is<Bug_Moth_Clown>(), true, false, 0, 0},
            {"tarvel", &g.moth_Tarvel, Is<Bug_Moth_Tarvel>(), true, false, 0, 0},
            {"imperial", &g.moth_Imperial, Is<Bug_Moth_Imperial>(), true, false, 0, 0},
            {"dragonfly", &g.boss_Dragonfly, Is<Bug_BOSS_Dragonfly>(), true, false, 2, 2},
            {"death's-head", &g.boss_DH, Is<Bug_BOSS_DH>(), true, false, 2, 2},
            {"rhino", &g.boss_Rhino, Is<Bug_BOSS_Rhino>(), true, false, 2, 2},
            {"cicada", &g.boss_Cicada, Is<Bug_BOSS_Cicada>(), true, false, 2, 0},
            {"queen bee", &g.boss_QueenBee, Is<Bug_BOSS_QueenBee>(), true, false, 2, 2},
            {"shell", &minions[0], Is<Bug_CicadaShell>(), false, true, 0, 0},
            {"bee drone", &minions[1], Is<Bug_BeeDrone>(), true, true, 0, 0},
            {"dung beetle", &minions[2], Is<Bug_DungBeetleDrone>(), true, true, 0, 0},
            {"fire drone", &minions[3], Is<Bug_FireDrone>(), true, true, 0, 0},
        };
    }

    // Not owned, and null until SetUp has started the scene.
    kindtest::Idle* controller = nullptr;
    std::vector<engine::Prefab> minions;
};

TEST_F(BugTemplatesTest, EachTemplateIsItsKindWithItsTagSetsAndCount) {
    for (const TemplateCase& c : Table()) {
        // An empty prefab stops the test here, before Spawn would let it in.
        ASSERT_TRUE(*c.prefab) << c.name;
        engine::Entity& e = Spawn(*c.prefab, {9, 7.5f});
        // Looked up by the base class, so a template of the wrong kind still yields a component
        // and fails in isKind under its row's name.
        const Bug* bug = e.GetComponent<Bug>();
        ASSERT_NE(bug, nullptr) << c.name;
        EXPECT_TRUE(c.isKind(*bug)) << c.name;
        EXPECT_EQ(e.CompareTag("Breakable"), c.breakable) << c.name;
        EXPECT_EQ(bug->isDrone, c.drone) << c.name;
        EXPECT_EQ(bug->wingSprites.size(), c.name == "shell" ? 1u : 2u) << c.name;
        EXPECT_EQ(bug->wingSprites_Secondary.size(), c.secondary) << c.name;
        EXPECT_EQ(bug->wingSprites_Tertiary.size(), c.tertiary) << c.name;
        // Only the shell, which nothing else makes heard, knocks on contact.
        EXPECT_EQ(static_cast<bool>(bug->hitSound), c.name == "shell") << c.name;
    }
}

// SpawnKind dereferences the component it asks for, so each template has to carry the class named
// beside it. It also runs a frame, so the fields are read after the bug's start.
TEST_F(BugTemplatesTest, BossesCarryTheirMinionsAndPositiveTimings) {
    auto& cicada = SpawnKind<Bug_BOSS_Cicada>(controller->boss_Cicada, {3, 7.5f});
    EXPECT_TRUE(cicada.cicadaShell);
    EXPECT_GT(cicada.shellTimer_StartValue, 0);
    auto& queen = SpawnKind<Bug_BOSS_QueenBee>(controller->boss_QueenBee, {6, 7.5f});
    EXPECT_TRUE(queen.beeDrone);
    EXPECT_GT(queen.droneTimer_StartValue, 0);
    auto& moth = SpawnKind<Bug_BOSS_DH>(controller->boss_DH, {9, 7.5f});
    EXPECT_TRUE(moth.moth_Clown && moth.moth_Tarvel && moth.moth_Imperial);
    auto& dragonfly = SpawnKind<Bug_BOSS_Dragonfly>(controller->boss_Dragonfly, {12, 7.5f});
    EXPECT_TRUE(dragonfly.fireDrone);
    EXPECT_TRUE(dragonfly.fireSprite);
    EXPECT_EQ(dragonfly.fireSprites.size(), 2u);
    auto& rhino = SpawnKind<Bug_BOSS_Rhino>(controller->boss_Rhino, {15, 7.5f});
    EXPECT_TRUE(rhino.beetleDrone);
    EXPECT_TRUE(rhino.beetleTimer);  // the clock came with the templates
    auto& stinkbug = SpawnKind<Bug_Stinkbug>(controller->bug_Stinkbug, {0, 4});
    EXPECT_TRUE(stinkbug.stinkCloud);
}

// The rows share one scene whose counters keep running, so each row compares with the values read
// just before its own touches.
TEST_F(BugTemplatesTest, OnlyCountedKindsReachTheCountersAndTheTimerMode) {
    const kindtest::Idle& field = *controller;
    for (const TemplateCase& c : Table()) {
        if (!c.breakable) continue;  // never eaten
        engine::Entity& e = Spawn(*c.prefab, {9, 7.5f});
        const int killed = parts.stats->GetBugsKilled();
        const int calls = field.replacements;
        // Null for the other kinds, which skip the wait below.
        const auto* dragonfly = e.GetComponent<Bug_BOSS_Dragonfly>();
        // Fifty is a ceiling for kinds that take several touches, such as the bee with its ten. A
        // bug that outlives it fails the assertion after the loop.
        for (int i = 0; i < 50 && !e.IsDestroyed(); ++i) {
            while (dragonfly && dragonfly->IsBreathingFire()) game->StepFrames(1);
            Touch(e);
        }
        // No frame has run since the last touch, so the destroyed entity can still be asked.
        ASSERT_TRUE(e.IsDestroyed()) << c.name;
        // The regular row takes the count from 0 to 1; the bee's row, marked as a drone, adds 0.
        EXPECT_EQ(parts.stats->GetBugsKilled(), killed + (c.drone ? 0 : 1)) << c.name;
        EXPECT_EQ(field.replacements, calls + (c.drone ? 0 : 1)) << c.name;
    }
}

}  // namespace
