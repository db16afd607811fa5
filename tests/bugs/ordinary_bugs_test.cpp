// The ordinary kinds: the family table (hits, sounds, speed, wing frame, mirroring), the
// flights of their own (horsefly phases, deerfly dashes, stinkbug patrol), the power-up kinds,
// and the lighting bug that the tongue cannot eat.
#include "game/bugs/ordinary_bugs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/bugs/moths.h"
#include "game/frog/camera_controller.h"
#include "tests/bugs/kind_test_scene.h"

namespace {

using engine::Vec2;
using kindtest::Template;
using namespace snaptongue;

struct KindCase {
    std::string name;
    engine::Prefab prefab;
    int maxHits;          // contacts that eat it; 0: never eaten
    const char* hitKey;   // played on each hit that does not eat it; null: none
    const char* killKey;  // null: eaten silently
    float speed;          // of the standard flight; 0: a flight of its own
    float wingFrame;      // seconds
    bool mirrors;         // at start, half the time
};

std::vector<KindCase> FamilyTable() {
    return {
        {"regular", Template<Bug_Regular>("Regular"), 1, nullptr, "regular", 1, 0.05f, true},
        {"gnat", Template<Bug_Gnat>("Gnat"), 1, nullptr, "gnat", 1, 0.05f, true},
        {"mosquito", Template<Bug_Mosquito>("Mosquito"), 1, nullptr, "mosquito", 1, 0.05f, true},
        {"horsefly", Template<Bug_Horsefly>("Horsefly"), 1, nullptr, "horsefly", 0, 0.05f, true},
        {"deerfly", Template<Bug_Deerfly>("Deerfly"), 1, nullptr, "deerfly", 0, 0.05f, true},
        {"ladybug", Template<Bug_Ladybug>("Ladybug"), 2, "ladybug", "ladybug", 1, 0.05f, true},
        {"stinkbug", Template<Bug_Stinkbug>("Stinkbug"), 3, "stinkbug", nullptr, 0, 0.05f, false},
        {"lighting", kindtest::LightingTemplate(), 0, nullptr, nullptr, 0, 0.05f, true},
        {"hangry", Template<Bug_Hangry>("Hangry"), 1, nullptr, "hangryfly", 1.5f, 0.05f, true},
        {"bee", Template<Bug_Bee>("Bee"), 10, "bumblebee", nullptr, 0.75f, 0.05f, true},
        {"freeze", Template<Bug_Freeze>("Freeze"), 2, "freezefly", "freezefly", 2, 0.05f, true},
        {"gold", Template<Bug_Gold>("Gold"), 1, nullptr, "goldfly", 1, 0.05f, true},
        {"clown", Template<Bug_Moth_Clown>("Clown"), 1, nullptr, "clownmoth", 0, 0.1f, true},
        {"tarvel", Template<Bug_Moth_Tarvel>("Tarvel"), 1, nullptr, "quormoth", 0, 0.1f, true},
        {"imperial", Template<Bug_Moth_Imperial>("Imperial"), 1, nullptr, "imperialmoth", 0, 0.1f,
         true},
    };
}

struct OrdinaryBugsTest : kindtest::KindTest {};

TEST_F(OrdinaryBugsTest, EachKindTakesItsHitsWithItsSounds) {
    for (const KindCase& c : FamilyTable()) {
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        const int hits = c.maxHits > 0 ? c.maxHits - 1 : 5;
        for (int i = 0; i < hits; ++i) Touch(bug);
        EXPECT_FALSE(bug.IsDestroyed()) << c.name;
        if (c.hitKey) {
            EXPECT_EQ(Played(c.hitKey), hits) << c.name;
        }
        if (c.maxHits == 0) continue;  // the lighting bug: its own contacts, below
        const int soundsBefore = BugSoundsPlayed();
        EXPECT_EQ(soundsBefore, c.hitKey ? hits : 0) << c.name;
        Touch(bug);
        EXPECT_TRUE(bug.IsDestroyed()) << c.name;
        EXPECT_EQ(BugSoundsPlayed(), soundsBefore + (c.killKey ? 1 : 0)) << c.name;
        if (c.killKey) {
            EXPECT_GE(Played(c.killKey), 1) << c.name;
        }
    }
}

TEST_F(OrdinaryBugsTest, StandardFliersKeepToTheirSpeed) {
    for (const KindCase& c : FamilyTable()) {
        if (c.speed == 0) continue;
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        float fastest = 0;
        for (int i = 0; i < 600; ++i) {
            game->StepFrames(1);
            const Vec2 v = Velocity(bug);
            fastest = std::max({fastest, std::abs(v.x), std::abs(v.y)});
        }
        // Up to 5 × speed along each axis.
        EXPECT_LE(fastest, 5 * c.speed + 1e-5f) << c.name;
        EXPECT_GT(fastest, 4.5f * c.speed) << c.name;
    }
}

TEST_F(OrdinaryBugsTest, EachKindFlapsAtItsWingFrameTime) {
    for (const KindCase& c : FamilyTable()) {
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        float last = Picture(bug).x;
        int sinceChange = 0;
        int shortest = 1000;
        for (int i = 0; i < 180; ++i) {
            game->StepFrames(1);
            ++sinceChange;
            if (Picture(bug).x != last) {
                if (i > 10) shortest = std::min(shortest, sinceChange);
                last = Picture(bug).x;
                sinceChange = 0;
            }
        }
        // Moths hold their wings through a swoop, so only the shortest gap is the frame time
        // (in whole frames, give or take the rounding of the clock).
        EXPECT_NEAR(shortest, c.wingFrame * 60, 1) << c.name;
    }
}

TEST_F(OrdinaryBugsTest, AllButTheStinkbugMirrorHalfTheTime) {
    for (const KindCase& c : FamilyTable()) {
        Start();
        std::vector<engine::Entity*> bugs;
        for (int i = 0; i < 40; ++i)
            bugs.push_back(&testsupport::LetIn(game->scene(), c.prefab, {9, 6, 0}));
        game->StepFrames(1);
        int mirrored = 0;
        for (engine::Entity* e : bugs) mirrored += e->GetComponent<engine::SpriteRenderer>()->flipX;
        if (c.mirrors) {
            EXPECT_TRUE(mirrored > 8 && mirrored < 32) << c.name << " " << mirrored;
        } else {
            EXPECT_EQ(mirrored, 0) << c.name;
        }
    }
}

TEST_F(OrdinaryBugsTest, TheHorseflyFliesSlowThenFastInPhases) {
    Start();
    engine::Entity& fly = Spawn(Template<Bug_Horsefly>("Horsefly"), {9, 6});
    auto fastestOver = [&](double seconds) {
        float fastest = 0;
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            game->StepFrames(1);
            fastest = std::max({fastest, std::abs(Velocity(fly).x), std::abs(Velocity(fly).y)});
        }
        return fastest;
    };
    // Speed 2 for its first direction only: the first frame turns it slow (0.5) for 1 to 2 s,
    // which shows from its next change of direction, at most 0.5 s later.
    game->StepSeconds(0.52);
    EXPECT_LE(fastestOver(0.45), 2.5f + 1e-5f);
    // Fast (3) for 2 to 3 s from then on: surely by 2.5 s, and still at 3 s.
    game->StepSeconds(2.5 - 0.97);
    const float fast = fastestOver(0.5);
    EXPECT_GT(fast, 2.5f);
    EXPECT_LE(fast, 15 + 1e-4f);
}

TEST_F(OrdinaryBugsTest, TheDeerflyCrossesTurnsBeyondTheEdgeAndCreepsBack) {
    Start();
    engine::Entity& fly = Spawn(Template<Bug_Deerfly>("Deerfly"), {0, 6});
    const float dash = Velocity(fly).x;
    EXPECT_TRUE(dash >= 20 && dash <= 29 && dash == std::round(dash)) << dash;
    EXPECT_EQ(Velocity(fly).y, 0);

    // Across the field and past x = 21, then a crawl back at one unit a second.
    int frames = 0;
    while (Velocity(fly).x > 0 && frames < 120) game->StepFrames(1), ++frames;
    EXPECT_GT(Position(fly).x, Bug_Deerfly::kTurnRightOf);
    EXPECT_LT(Position(fly).x, Bug_Deerfly::kTurnRightOf + dash / 60 * 2);
    EXPECT_EQ(Velocity(fly).x, -1);
    int crawl = 0;
    while (Velocity(fly).x == -1) game->StepFrames(1), ++crawl;
    EXPECT_TRUE(crawl >= 29 && crawl <= 76) << crawl;  // 0.5 to 1.25 s
    EXPECT_EQ(Velocity(fly).x, -dash);

    // Freeze slows it on its next frame, not at a change of direction.
    parts.powerUps->SetBugSpeed();
    game->StepFrames(1);
    EXPECT_NEAR(Velocity(fly).x, -dash * 0.1f, 1e-4f);
    EXPECT_NEAR(Position(fly).y, 6, 1e-4f);  // it keeps its spawn height throughout
}

struct StinkbugTest : kindtest::KindTest {
    Bug_Stinkbug& Stinkbug(Vec2 at) {
        engine::Prefab prefab = Template<Bug_Stinkbug>("Stinkbug", [](Bug_Stinkbug& bug) {
            bug.stinkCloud = &bug.scene().CreateEntity("Cloud", &bug.entity());
        });
        return SpawnKind<Bug_Stinkbug>(prefab, at);
    }
    static float CloudSize(const Bug_Stinkbug& bug) {
        return bug.stinkCloud->transform().LocalScale().x;
    }
};

TEST_F(StinkbugTest, TwoHitsBringItBackToItsSpawnSpeedAndFreezeLeavesItAlone) {
    Start();
    Bug_Stinkbug& bug = Stinkbug({3, 5});
    const float spawnSpeed = Velocity(bug.entity()).x;
    EXPECT_TRUE(spawnSpeed >= 2 && spawnSpeed <= 5) << spawnSpeed;
    EXPECT_EQ(Velocity(bug.entity()).y, 0);

    parts.powerUps->SetBugSpeed();
    game->StepSeconds(0.5);
    EXPECT_EQ(Velocity(bug.entity()).x, spawnSpeed);

    const int vibrations = game->engine().VibrationCount();
    Touch(bug);
    game->StepFrames(1);
    EXPECT_EQ(Velocity(bug.entity()).x, 2 * spawnSpeed);
    game->StepSeconds(0.5);  // the cloud has shrunk somewhat
    EXPECT_LT(CloudSize(bug), 4);
    Touch(bug);
    EXPECT_EQ(CloudSize(bug), 4);  // restarted from full size
    game->StepFrames(1);
    EXPECT_EQ(std::abs(Velocity(bug.entity()).x), spawnSpeed);
    EXPECT_EQ(game->engine().VibrationCount(), vibrations + 2);
    EXPECT_EQ(Played("stinkbug"), 2);
    game->StepSeconds(1.5);
    EXPECT_EQ(CloudSize(bug), 0);  // gone once it has shrunk away
}

TEST_F(StinkbugTest, ItPatrolsBetweenTheEdgesAtItsSpawnHeight) {
    Start();
    Bug_Stinkbug& bug = Stinkbug({0, 4});
    float left = 100;
    float right = -100;
    int turns = 0;
    float lastVx = Velocity(bug.entity()).x;
    for (int i = 0; i < 60 * 30; ++i) {
        game->StepFrames(1);
        const Vec2 at = Position(bug.entity());
        EXPECT_NEAR(at.y, 4, 1e-4f);
        right = std::max(right, at.x);
        if (turns > 0) left = std::min(left, at.x);  // it starts at the left edge
        turns += (Velocity(bug.entity()).x > 0) != (lastVx > 0);
        lastVx = Velocity(bug.entity()).x;
    }
    const float step = std::abs(lastVx) / 60;
    EXPECT_GT(right, Bug_Stinkbug::kTurnRightOf);
    EXPECT_LE(right, Bug_Stinkbug::kTurnRightOf + 2 * step);
    EXPECT_GE(left, Bug_Stinkbug::kTurnLeftOf - 2 * step);
    EXPECT_GE(turns, 3);
}

TEST_F(StinkbugTest, ItsHitShakeReplacesABannerShakeThatIsRunning) {
    Start();
    auto* camera = game->Find<engine::Camera>();
    auto& shaker = *game->Find<CameraController>();  // the banner's too
    Bug_Stinkbug& bug = Stinkbug({3, 5});
    parts.bossBanner->SetMessage("Cicada");  // its shake of 3 s starts 0.25 s later
    game->StepSeconds(0.5);
    ASSERT_TRUE(shaker.IsShaking());
    EXPECT_EQ(shaker.shakeAmount, 0.2f);
    Touch(bug);
    EXPECT_EQ(shaker.shakeAmount, Bug_Stinkbug::kShakeFactor);
    float largest = 0;
    for (int i = 0; i < 11; ++i) {
        game->StepFrames(1);
        largest =
            std::max(largest, (camera->transform().Position() - engine::Vec3{9, 5, 0}).Length());
    }
    EXPECT_LE(largest, 0.1f + 1e-5f);
    game->StepFrames(2);  // 0.2 s and the frame that ends it
    EXPECT_FALSE(shaker.IsShaking());
    game->StepSeconds(1);
    EXPECT_EQ(camera->transform().Position(), (engine::Vec3{9, 5, 0}));  // no banner shake left
}

TEST_F(OrdinaryBugsTest, HurtKindsShowTheirSecondarySetAfterTheFirstHit) {
    for (const KindCase& c : FamilyTable()) {
        if (c.name != "ladybug" && c.name != "freeze") continue;
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        game->StepSeconds(0.1);
        EXPECT_EQ(SetShown(bug), 0.6f) << c.name;
        Touch(bug);
        game->StepSeconds(0.1);
        EXPECT_EQ(SetShown(bug), 0.7f) << c.name;
    }
}

TEST_F(OrdinaryBugsTest, TheFreezeBugSlowsToSpeedOneOnceHit) {
    Start();
    engine::Entity& bug = Spawn(Template<Bug_Freeze>("Freeze"), {9, 6});
    Touch(bug);
    game->StepSeconds(0.6);  // past its next change of direction
    for (int i = 0; i < 600; ++i) {
        game->StepFrames(1);
        EXPECT_LE(std::abs(Velocity(bug).x), 5 + 1e-5f);
        EXPECT_LE(std::abs(Velocity(bug).y), 5 + 1e-5f);
    }
}

struct PowerUpKill {
    std::string name;
    engine::Prefab prefab;
    bool hangry, swollen, freeze;  // the modes its kill starts afresh
    bool logged;                   // the kill's log line
};

TEST_F(OrdinaryBugsTest, PowerUpKindsSwitchTheirModesOnWithFreshClocks) {
    const PowerUpKill cases[] = {
        {"hangry", Template<Bug_Hangry>("Hangry"), true, false, false, false},
        {"freeze", Template<Bug_Freeze>("Freeze"), false, false, true, true},
        {"gold", Template<Bug_Gold>("Gold"), true, true, true, true},
    };
    for (const PowerUpKill& c : cases) {
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        parts.powerUps->SetTongueSpeed();  // Hangry has 3 s left when the bug is eaten
        game->StepSeconds(4);
        while (!bug.IsDestroyed()) Touch(bug);
        const PowerUpController& p = *parts.powerUps;
        const PowerUpController::ModeClocks clocks = p.Clocks();
        EXPECT_EQ(p.tongueSpeed, 3) << c.name;
        EXPECT_NEAR(clocks.tongueSpeed, c.hangry ? 7 : 3, 0.02) << c.name;
        EXPECT_EQ(p.Swollen, c.swollen ? 2 : 1) << c.name;
        EXPECT_EQ(p.bugSpeed, c.freeze ? 0.1f : 1) << c.name;
        EXPECT_EQ(clocks.swollen, 7) << c.name;  // fresh, or off
        EXPECT_EQ(clocks.bugSpeed, 7) << c.name;
        EXPECT_EQ(game->Logged("ActivateOnKillABility from child "), c.logged) << c.name;
    }
}

TEST_F(OrdinaryBugsTest, ABeeKeepsSwollenRunningThroughNineHitsAndDiesWithoutStartingIt) {
    Start();
    engine::Entity& bee = Spawn(Template<Bug_Bee>("Bee", {}, true, true), {9, 6});
    for (int i = 0; i < 9; ++i) {
        Touch(bee);
        EXPECT_EQ(parts.powerUps->Swollen, 2) << i;
        game->StepSeconds(1);  // nine hits over nine seconds: longer than one run
    }
    EXPECT_EQ(Played("bumblebee"), 9);
    // 7 s from the ninth hit: 6 left now.
    EXPECT_NEAR(parts.powerUps->Clocks().swollen, 6, 0.02);
    Touch(bee);
    EXPECT_TRUE(bee.IsDestroyed());
    EXPECT_NEAR(parts.powerUps->Clocks().swollen, 6, 0.02);  // not restarted
    EXPECT_EQ(BugSoundsPlayed(), 9);                         // eaten silently
    EXPECT_EQ(parts.stats->GetBugsKilled(), 0);              // uncounted, as it was let in
    game->StepSeconds(5.9);
    EXPECT_EQ(parts.powerUps->Swollen, 2);
    game->StepSeconds(0.15);
    EXPECT_EQ(parts.powerUps->Swollen, 1);
}

// Moths: the swoop cycle.

enum class Move { random, dive, climb };

struct MothCase {
    std::string name;
    engine::Prefab prefab;
    int divesPerCycle;
    bool towardCentre;  // the imperial moth
};

// The dive and climb velocities with f = 1 are exact: (6k, −8) and (6k, 12), or (±16, −8) and
// (0, 8) for the imperial moth; a random move is never one of them.
Move Classify(Vec2 v, bool imperial) {
    if (!imperial && v.y == -8 && (v.x == 0 || std::abs(v.x) == 6)) return Move::dive;
    if (!imperial && v.y == 12 && (v.x == 0 || std::abs(v.x) == 6)) return Move::climb;
    if (imperial && v.y == -8 && std::abs(v.x) == 16) return Move::dive;
    if (imperial && v.y == 8 && v.x == 0) return Move::climb;
    return Move::random;
}

TEST_F(OrdinaryBugsTest, MothsDiveAfterFiveRandomMovesAndClimbAfterTheirDives) {
    const MothCase cases[] = {
        {"clown", Template<Bug_Moth_Clown>("Clown"), 1, false},
        {"tarvel", Template<Bug_Moth_Tarvel>("Tarvel"), 2, false},
        {"imperial", Template<Bug_Moth_Imperial>("Imperial"), 1, true},
    };
    for (const MothCase& c : cases) {
        Start();
        engine::Entity& moth = Spawn(c.prefab, {9, 7});
        std::vector<Move> moves;
        Vec2 last = Velocity(moth);
        for (int i = 0; i < 60 * 40; ++i) {
            game->StepFrames(1);
            const Vec2 v = Velocity(moth);
            if (v == last) continue;
            last = v;
            moves.push_back(Classify(v, c.towardCentre));
            if (c.towardCentre && moves.back() == Move::dive) {
                // Toward the line x = 9 from where it dived (a frame ago).
                EXPECT_EQ(v.x > 0, Position(moth).x - v.x / 60 < 9) << c.name;
            }
        }
        // One cycle: five random moves, then per dive a dive and a float, then the climb.
        std::vector<Move> cycle(5, Move::random);
        for (int d = 0; d < c.divesPerCycle; ++d) {
            cycle.push_back(Move::dive);
            cycle.push_back(Move::random);
        }
        cycle.push_back(Move::climb);
        // The first cycle, from the start (its first move may fall in the frame of the start,
        // before the recording).
        const auto firstClimb = std::find(moves.begin(), moves.end(), Move::climb);
        const auto prefix = static_cast<size_t>(firstClimb - moves.begin());
        ASSERT_GE(prefix, cycle.size() - 2) << c.name;
        ASSERT_LT(prefix, cycle.size()) << c.name;
        for (size_t i = 0; i < prefix; ++i)
            EXPECT_EQ(moves[i], cycle[cycle.size() - 1 - prefix + i]) << c.name << " move " << i;
        // Then whole cycles.
        ASSERT_GT(moves.size(), prefix + 3 * cycle.size()) << c.name;
        for (size_t i = prefix + 1; i < moves.size(); ++i)
            EXPECT_EQ(moves[i], cycle[(i - prefix - 1) % cycle.size()]) << c.name << " move " << i;
    }
}

// How long each move of the cycle lasts, to the frame: the climb 0.35 s, the dive 0.25 s (0.35 s
// for the imperial moth), the float after a dive 0.1 to 0.25 s; the wings hold still through a
// climb and a dive.
TEST_F(OrdinaryBugsTest, MothsClimbForAThirdOfASecondAndDiveForAQuarter) {
    struct Timing {
        std::string name;
        engine::Prefab prefab;
        bool towardCentre;
        int diveFrames;
    };
    const Timing cases[] = {
        {"clown", Template<Bug_Moth_Clown>("Clown"), false, 15},
        {"tarvel", Template<Bug_Moth_Tarvel>("Tarvel"), false, 15},
        {"imperial", Template<Bug_Moth_Imperial>("Imperial"), true, 21},
    };
    for (const Timing& c : cases) {
        Start();
        engine::Entity& moth = Spawn(c.prefab, {9, 7});
        Vec2 last = Velocity(moth);
        Move move = Move::random;
        bool afterDive = false;
        int frames = 0, flaps = 0, climbs = 0, dives = 0;
        float picture = Picture(moth).x;
        for (int i = 0; i < 60 * 30; ++i) {
            game->StepFrames(1);
            ++frames;
            const Vec2 v = Velocity(moth);
            if (Picture(moth).x != picture) {
                picture = Picture(moth).x;
                if (v == last) ++flaps;  // not at the change of move itself
            }
            if (v == last) continue;
            // The move that just ended.
            if (move == Move::climb) {
                EXPECT_NEAR(frames, 21, 1) << c.name << " climb";
                ++climbs;
            } else if (move == Move::dive) {
                EXPECT_NEAR(frames, c.diveFrames, 1) << c.name << " dive";
                ++dives;
            } else if (afterDive) {
                EXPECT_GE(frames, 6 - 1) << c.name << " float";
                EXPECT_LE(frames, 15 + 1) << c.name << " float";
            }
            if (move == Move::climb || move == Move::dive) {
                EXPECT_EQ(flaps, 0) << c.name;
            }
            afterDive = move == Move::dive;
            move = Classify(v, c.towardCentre);
            last = v;
            frames = 0;
            flaps = 0;
        }
        EXPECT_GE(climbs, 3) << c.name;
        EXPECT_GE(dives, 3) << c.name;
    }
}

// The lighting bug.

struct LightingTest : kindtest::KindTest {
    engine::Entity& Light() {
        Start();
        engine::Entity& bug = Spawn(kindtest::LightingTemplate(), {9, 9.2f});
        lighting = bug.GetComponent<Bug_Lighting>();
        return bug;
    }
    bool LightOn() const {
        return lighting->lightRaysLit->color.a == 0.9f &&
               lighting->lightRaysDarkBackground->color.a == 0;
    }
    bool LightOff() const {
        return lighting->lightRaysLit->color.a == 0 &&
               lighting->lightRaysDarkBackground->color.a == 0.99f;
    }
    float LookHeight() const { return SetShown(lighting->entity()); }
    Bug_Lighting* lighting = nullptr;
};

TEST_F(LightingTest, TheLightBurnsThirtySecondsAndFlickersThroughItsLast) {
    Light();
    EXPECT_TRUE(LightOn());
    // Frames since the bug started, for light clock values in the middle of each band.
    struct Sample {
        float clock;
        bool on;
    };
    int frame = 1;
    for (const Sample& s : {Sample{1.05f, true},
                            {0.95f, false},
                            {0.85f, true},
                            {0.75f, false},
                            {0.65f, true},
                            {0.55f, false},
                            {0.45f, true},
                            {-0.05f, false}}) {
        const int target = static_cast<int>(std::lround((30 - s.clock) * 60));
        game->StepFrames(target - frame);
        frame = target;
        EXPECT_EQ(LightOn(), s.on) << s.clock;
        EXPECT_EQ(LightOff(), !s.on) << s.clock;
    }
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.6f, 1e-6);  // out: the unlit look
}

// The flicker's edges, to the frame: the light clock runs from 30 s, one frame time a frame,
// and is on at or above 1.0, off below, on from 0.9, off from 0.8, on from 0.7 ... 0.5, on down
// to 0, and off below 0.
TEST_F(LightingTest, TheFlickerChangesAtEachTenthOfTheLastSecond) {
    Light();
    struct Edge {
        float clock;
        bool onAbove;  // just above the edge; just below, the other way
    };
    int frame = 1;  // the frame the bug started in has run
    for (const Edge& e : {Edge{1.0f, true},
                          {0.9f, false},
                          {0.8f, true},
                          {0.7f, false},
                          {0.6f, true},
                          {0.5f, false},
                          {0.0f, true}}) {
        const int at = static_cast<int>(std::lround((30 - e.clock) * 60));
        game->StepFrames(at - 1 - frame);
        EXPECT_EQ(LightOn(), e.onAbove) << "a frame above " << e.clock;
        game->StepFrames(2);
        frame = at + 1;
        EXPECT_EQ(LightOn(), !e.onAbove) << "a frame below " << e.clock;
        EXPECT_EQ(LightOff(), e.onAbove) << "a frame below " << e.clock;
    }
}

TEST_F(LightingTest, ATouchPutsTheLightOutOrLightsItAgainButNeverEatsIt) {
    engine::Entity& bug = Light();
    const int vibrations = game->engine().VibrationCount();
    Touch(bug);  // lit: out on the next frame
    EXPECT_TRUE(LightOn());
    game->StepFrames(1);
    EXPECT_TRUE(LightOff());
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.6f, 1e-6);

    Touch(bug);  // dark: lit for another 30 seconds
    game->StepFrames(1);
    EXPECT_TRUE(LightOn());
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.7f, 1e-6);
    game->StepSeconds(28.5);
    EXPECT_TRUE(LightOn());

    EXPECT_EQ(Played("lighting"), 2);
    EXPECT_EQ(game->engine().VibrationCount(), vibrations + 2);
    EXPECT_FALSE(bug.IsDestroyed());
    EXPECT_EQ(parts.stats->GetBugsKilled(), 0);
}

TEST_F(LightingTest, ItRoamsInABandNearTheTop) {
    engine::Entity& bug = Light();
    for (int i = 0; i < 60 * 20; ++i) {
        game->StepFrames(1);
        const Vec2 at = bug.transform().Position().xy();
        // The box is x 6 to 12, y 9 to 9.5; at 0.5 the bug strays at most 1.25 past it.
        EXPECT_TRUE(at.x > 4.7f && at.x < 13.3f && at.y > 7.7f && at.y < 10.8f)
            << at.x << "," << at.y;
        // The light rays follow it, a physics step behind.
        const engine::Vec3 rays = lighting->lightRaysLit->transform().Position();
        EXPECT_NEAR(rays.x, at.x, 0.05f);
        EXPECT_NEAR(rays.y, at.y, 0.05f);
        EXPECT_EQ(rays.z, -1);
    }
}

}  // namespace
