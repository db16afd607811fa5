// GameManager: the spawn families' order and timing, the boss spawn and its banner, the
// first-meeting cards, the spawn points, the aim arrow, and the endings with their delayed
// star sound and the power-up hint after every other failure.
#include "game/play/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "game/bugs/bug.h"
#include "tests/play/play_test_scene.h"

namespace {

using engine::Vec2;
using snaptongue::SaveData;

// The controller's protected operations and state, opened for the tests.
struct TestGameManager : snaptongue::GameManager {
    using GameManager::angle;
    using GameManager::bossBugsAllSpawned;
    using GameManager::Fail_Level;
    using GameManager::FingerBeingPressed;
    using GameManager::gameStarted;
    using GameManager::Instantiate_Boss_Bugs;
    using GameManager::Instantiate_Moths;
    using GameManager::Instantiate_normalBugs;
    using GameManager::Instantiate_Powerup_Bugs;
    using GameManager::Instantiate_strongBugs;
    using GameManager::minTongueHits;
    using GameManager::mothBugsAllSpawned;
    using GameManager::normalBugsAllSpawned;
    using GameManager::PlayStarsAfter1;
    using GameManager::powerBugsAllSpawned;
    using GameManager::RandomSpawn_LR_Only;
    using GameManager::RandomSpawn_T_Only;
    using GameManager::RandomSpawnLocation;
    using GameManager::ReadFingerInput;
    using GameManager::ShowHideAimer;
    using GameManager::strongBugsAllSpawned;
    using GameManager::Win_Level;

    // Replaces the start with nothing but a level number, so no family comes in by itself and each
    // test starts what it wants to watch. The 7 reappears in the log lines of the endings.
    void Start() override { currentLevel = 7; }
};

// A bug as it came in: its template's name, the scene time and the place.
struct Arrival {
    std::string name;
    // Seconds since the fixture's Start, because NewArrivals subtracts startTime from the scene
    // clock.
    double time;
    Vec2 at;
};

// Fixture that tells newly spawned bugs from what was in the scene before. Start records the
// serial of every existing entity, and NewArrivals later reports the bugs whose serial it has not
// met. Call Start before either NewArrivals or WatchFamily, and again for each case that needs
// counters at zero.
struct GameManagerTest : playtest::PlaySceneTest {
    TestGameManager& Start(const SaveData& record = playtest::SeenAllRecord(1),
                           playtest::SceneSetup setup = {}) {
        auto& manager = StartScene<TestGameManager>(record, setup);
        // The order matters here. The scene is built first, then its entities are marked as seen,
        // so nothing that belongs to the setup is later taken for an arrival. Clearing drops the
        // serials of an earlier scene when one test calls Start several times.
        seenSerials.clear();
        for (const auto& e : game->scene().Entities()) seenSerials.insert(e->Serial());
        startTime = game->engine().time().SinceSceneStart();
        return manager;
    }

    // The bugs created since the last look, with the time since the families started.
    std::vector<Arrival> NewArrivals() {
        std::vector<Arrival> found;
        for (const auto& e : game->scene().Entities()) {
            // Entities that are not bugs are passed over without being remembered. A bug is
            // reported once, in the order of the scene's entity list.
            if (seenSerials.count(e->Serial()) || !e->GetComponent<snaptongue::Bug>()) continue;
            seenSerials.insert(e->Serial());
            // Time and position are those of this look, not of the spawn itself. They match the
            // arrival only if the look happens in the frame in which the bug came in.
            found.push_back({e->name, game->engine().time().SinceSceneStart() - startTime,
                             e->transform().Position().xy()});
        }
        return found;
    }

    // Starts a family, then watches frame by frame until its flag is set.
    std::vector<Arrival> WatchFamily(const std::function<void()>& startFamily, const bool& flag,
                                     double& flagTime) {
        // The first bug enters inside this call, so the arrivals are collected once before any
        // frame is stepped; otherwise that bug would be recorded a frame late.
        startFamily();
        std::vector<Arrival> arrivals = NewArrivals();
        // The flag is a reference to the manager's member, so later changes are visible here. −1
        // stands for not set yet and is what the caller gets if the flag never comes.
        flagTime = flag ? 0 : -1;
        // 120 frames are two seconds, room for nearly twenty bugs at one every 0.1 s. The longest
        // family watched here has sixteen and needs 1.6 s; a bigger one needs a higher limit.
        for (int frame = 0; frame < 120 && flagTime < 0; ++frame) {
            game->StepFrames(1);
            for (Arrival& a : NewArrivals()) arrivals.push_back(a);
            // Measured from Start, not from startFamily. The value is the family's own duration
            // only when the family is started right after Start.
            if (flag) flagTime = game->engine().time().SinceSceneStart() - startTime;
        }
        return arrivals;
    }

    std::set<uint64_t> seenSerials;
    double startTime = 0;
};

// One row of the family table. The expected weight and the expected count are separate because
// they differ for some kinds: the four power-up bugs add 4 to the budget, yet only three are
// counted.
struct FamilyCase {
    std::string what;
    std::function<void(TestGameManager&)> start;
    // A pointer to member, since the table is built before any manager exists and each row is
    // applied to a new one.
    bool TestGameManager::*flag;
    std::vector<std::string> arrivalOrder;
    int addedToBudget;
    int counted;
};

TEST_F(GameManagerTest, FamiliesLetOneBugInEveryTenthOfASecondInTheirOwnOrder) {
    // The order of the arguments is not the order of arrival. Bees are the second argument of the
    // power-up family and stinkbugs the second of the strong family, yet both enter last.
    const FamilyCase cases[] = {
        {"two regular bugs",
         [](TestGameManager& m) { m.Instantiate_normalBugs(2, 0, 0); },
         &TestGameManager::normalBugsAllSpawned,
         {"bug_Regular", "bug_Regular"},
         2,
         2},
        {"the power-up family lets bees in last",
         [](TestGameManager& m) { m.Instantiate_Powerup_Bugs(1, 1, 1, 1); },
         &TestGameManager::powerBugsAllSpawned,
         {"bug_Hangry", "bug_Freeze", "bug_Gold", "bug_Bee"},
         4,
         3},
        {"the strong family: deerflies before ladybugs, stinkbugs last",
         [](TestGameManager& m) { m.Instantiate_strongBugs(1, 1, 1, 1); },
         &TestGameManager::strongBugsAllSpawned,
         {"bug_Horsefly", "bug_Deerfly", "bug_Ladybug", "bug_Stinkbug"},
         4,
         3},
        {"moths",
         [](TestGameManager& m) { m.Instantiate_Moths(1, 1, 1); },
         &TestGameManager::mothBugsAllSpawned,
         {"moth_Clown", "moth_Tarvel", "moth_Imperial"},
         3,
         3},
        {"stinkbugs weigh and count nothing",
         [](TestGameManager& m) { m.Instantiate_strongBugs(0, 3, 0, 0); },
         &TestGameManager::strongBugsAllSpawned,
         {"bug_Stinkbug", "bug_Stinkbug", "bug_Stinkbug"},
         0,
         0},
        {"counts of zero or below let nothing in",
         [](TestGameManager& m) { m.Instantiate_normalBugs(0, -2, 0); },
         &TestGameManager::normalBugsAllSpawned,
         {},
         0,
         0},
    };
    for (const FamilyCase& c : cases) {
        // A new scene for each row resets the budget and the statistics, so the sums below belong
        // to one family alone.
        TestGameManager& manager = Start();
        double flagTime = -1;
        const std::vector<Arrival> arrivals =
            WatchFamily([&] { c.start(manager); }, manager.*c.flag, flagTime);

        std::vector<std::string> order;
        for (const Arrival& a : arrivals) order.push_back(a.name);
        EXPECT_EQ(order, c.arrivalOrder) << c.what;
        for (size_t i = 0; i < arrivals.size(); ++i) {
            // Bug 0 enters at time 0, bug 3 at 0.3 s. A tenth of a second is six whole frames,
            // which allows the tight tolerance.
            EXPECT_NEAR(arrivals[i].time, 0.1 * i, 1e-6) << c.what << ", bug " << i;
        }
        // The flag comes 0.1 s after the last bug, or at once for an empty family.
        EXPECT_NEAR(flagTime, 0.1 * arrivals.size(), 1e-6) << c.what;
        EXPECT_EQ(manager.minTongueHits, c.addedToBudget) << c.what;
        EXPECT_EQ(parts.stats->GetBugCount(), c.counted) << c.what;
        EXPECT_EQ(parts.stats->GetTotalBugsSpawned(), c.counted) << c.what;
    }
}

TEST_F(GameManagerTest, TheFirstBugOfAFamilyIsInAndCountedBeforeTheCallReturns) {
    TestGameManager& manager = Start();
    // An empty family sets its flag within the call, without a frame step. Code that waits for the
    // flags depends on this for families with no bugs.
    manager.Instantiate_normalBugs(0, 0, 0);
    EXPECT_TRUE(manager.normalBugsAllSpawned);
    manager.Instantiate_normalBugs(0, 0, 3);
    // Three mosquitoes were asked for and no frame has passed, so one is in. The statistics and
    // the budget both read 1, which shows that they grow with each arrival and not with the number
    // requested.
    EXPECT_EQ(BugsNamed("bug_Mosquito"), 1);
    EXPECT_EQ(parts.stats->GetTotalBugsSpawned(), 1);
    EXPECT_EQ(manager.minTongueHits, 1);
}

TEST_F(GameManagerTest, FamiliesStartedTogetherRunSideBySide) {
    TestGameManager& manager = Start();
    manager.Instantiate_normalBugs(3, 0, 0);
    manager.Instantiate_Powerup_Bugs(2, 0, 0, 0);
    // Each family keeps its own clock. If they shared one queue, the four bugs due by now would
    // need 0.3 s instead of 0.1 s.
    game->StepSeconds(0.1);
    EXPECT_EQ(BugsNamed("bug_Regular"), 2);
    EXPECT_EQ(BugsNamed("bug_Hangry"), 2);
    game->StepSeconds(0.1);
    // Two bugs finish at 0.2 s, three at 0.3 s. Now the third regular bug has just entered and its
    // family still waits for its closing tenth of a second.
    EXPECT_TRUE(manager.powerBugsAllSpawned);
    EXPECT_FALSE(manager.normalBugsAllSpawned);
    EXPECT_EQ(BugsNamed("bug_Regular"), 3);
}

TEST_F(GameManagerTest, EachKindEntersWhereItsRowSays) {
    TestGameManager& manager = Start();
    double flagTime = 0;
    // Eight stinkbugs and eight deerflies, enough of each kind to sample its range of entry
    // points.
    const std::vector<Arrival> arrivals =
        WatchFamily([&] { manager.Instantiate_strongBugs(0, 8, 8, 0); },
                    manager.strongBugsAllSpawned, flagTime);
    // The second watch returns moths alone, because the first one has already marked its sixteen
    // bugs as seen. Its flag time would include the first family's duration and is not used.
    for (const Arrival& a : WatchFamily([&] { manager.Instantiate_Moths(0, 8, 0); },
                                        manager.mothBugsAllSpawned, flagTime)) {
        EXPECT_TRUE(a.at.x == 0 || a.at.x == 18) << "tarvel moths enter at a side: " << a.at.x;
    }
    // Without the exact count the loop below could pass on an empty list.
    ASSERT_EQ(arrivals.size(), 16u);
    for (const Arrival& a : arrivals) {
        // Both kinds enter at the left side. Deerflies take any height from 4 to 8.5, stinkbugs
        // one of the whole heights 4, 5 and 6.
        EXPECT_EQ(a.at.x, 0) << a.name;
        if (a.name == "bug_Deerfly") {
            EXPECT_TRUE(a.at.y >= 4 && a.at.y <= 8.5f) << a.at.y;
        } else {
            EXPECT_TRUE(a.at.y == 4 || a.at.y == 5 || a.at.y == 6) << a.at.y;
        }
    }
    // Stinkbugs weigh nothing, so the 16 comes from the eight deerflies and the eight tarvel
    // moths.
    EXPECT_EQ(manager.minTongueHits, 16);
}

TEST_F(GameManagerTest, SpawnPointsLieOnTheEdgesAtWholeUnits) {
    TestGameManager& manager = Start();
    int sides = 0;
    int tops = 0;
    std::set<float> sideXs, heights, topXs;
    for (int i = 0; i < 400; ++i) {
        const Vec2 side = manager.RandomSpawn_LR_Only();
        EXPECT_TRUE(side.x == 0 || side.x == 18);
        EXPECT_TRUE(side.y >= 2 && side.y <= 10 && side.y == std::floor(side.y)) << side.y;
        sideXs.insert(side.x);
        heights.insert(side.y);
        const Vec2 top = manager.RandomSpawn_T_Only();
        EXPECT_EQ(top.y, 10);
        EXPECT_TRUE(top.x >= 0 && top.x <= 18 && top.x == std::floor(top.x)) << top.x;
        topXs.insert(top.x);
        // Corner points are counted as sides. A top draw lands on x = 0 or 18 in 2 of 19 cases, so
        // with an even choice about 221 of the 400 draws count as sides and 179 as tops. Both stay
        // well inside the margin of 50 around 200.
        const Vec2 any = manager.RandomSpawnLocation();
        (any.y == 10 && any.x != 0 && any.x != 18 ? tops : sides) += 1;
    }
    // Both sides, every whole height from 2 to 10 and every whole x from 0 to 18, ends
    // included (a miss of any in 400 draws is below one in a million).
    EXPECT_EQ(sideXs, (std::set<float>{0, 18}));
    // Whole heights from 2 to 10 are nine values and whole x from 0 to 18 are nineteen. The sizes
    // catch an end left out of the range, which the bounds checks inside the loop cannot.
    EXPECT_EQ(heights.size(), 9u);
    EXPECT_EQ(*heights.begin(), 2);
    EXPECT_EQ(*heights.rbegin(), 10);
    EXPECT_EQ(topXs.size(), 19u);
    // Half the bugs at a side, half at the top.
    EXPECT_NEAR(sides, 200, 50);
    EXPECT_NEAR(tops, 200, 50);
}

TEST_F(GameManagerTest, BossesComeAtOnceWithTheBannerOfTheFirstOneAskedFor) {
    struct BossCase {
        std::array<int, 5> counts;
        int addedToBudget;
        std::string banner;  // empty: none
    };
    // The counts are in the order of the call's parameters. Two bosses of the second kind add 24,
    // so each weighs 12. Where two kinds are asked for, the banner names the one that comes first
    // in parameter order.
    for (const BossCase& c :
         {BossCase{{0, 2, 0, 0, 0}, 24, "Death's-Head Moth"},
          BossCase{{1, 0, 0, 1, 0}, 5, "Dragonfly"}, BossCase{{0, 0, 1, 0, 1}, 8, "Rhino Beetle"},
          BossCase{{0, 0, 0, 0, 0}, 0, ""}}) {
        // A new scene per case, so a banner or an alert sound from the case before cannot satisfy
        // the checks.
        TestGameManager& manager = Start();
        const auto [dragonFly, DH, rhino, cicada, queen] = c.counts;
        manager.Instantiate_Boss_Bugs(dragonFly, DH, rhino, cicada, queen);
        const int bosses = dragonFly + DH + rhino + cicada + queen;
        // No frame is stepped after the call. Bosses do not wait a tenth of a second for each
        // other as the other families do.
        std::vector<Arrival> arrivals = NewArrivals();
        // Keeps the names that begin with boss_, so other bugs appearing in the same call do not
        // upset the count. The statistics are compared with the same number.
        std::erase_if(arrivals, [](const Arrival& a) { return a.name.rfind("boss_", 0) != 0; });
        EXPECT_EQ(static_cast<int>(arrivals.size()), bosses) << c.banner;
        EXPECT_EQ(parts.stats->GetTotalBugsSpawned(), bosses);
        EXPECT_EQ(manager.minTongueHits, c.addedToBudget);
        // Set even when no boss was asked for, as with the other empty families. The alert, by
        // contrast, sounds once per call and needs at least one boss.
        EXPECT_TRUE(manager.bossBugsAllSpawned);
        EXPECT_EQ(parts.bossBanner->IsShown(), !c.banner.empty());
        EXPECT_EQ(game->SoundCount("boss_alert"), c.banner.empty() ? 0 : 1);
        for (const Arrival& a : arrivals) EXPECT_EQ(a.at.y, 10);
        EXPECT_EQ(parts.bossBanner->notificationText->text, c.banner);
    }
}

TEST_F(GameManagerTest, AKindShowsItsCardTheFirstTimeItTakesPart) {
    // LevelRecord starts with the first-meeting flags set. True means that the kind has not been
    // met; showing its card turns the flag false.
    TestGameManager& manager = Start(playtest::LevelRecord(1));
    // Two new kinds in one call: both cards, in parameter order; a count of 0 keeps its flag.
    manager.Instantiate_Powerup_Bugs(0, 2, 0, 1);
    // Two bees give one card. No frame has been stepped, so the cards come with the call itself,
    // ahead of the bugs that enter later.
    EXPECT_EQ(game->LogCount("Show bugName: bee"), 1);
    EXPECT_EQ(game->LogCount("Show bugName: gold"), 1);
    EXPECT_FALSE(game->Logged("Show bugName: hangry"));
    const auto& flags = snaptongue::AccessSaveData::SharedCopy().bug_Tutorial;
    EXPECT_FALSE(flags[5]);  // bee
    EXPECT_FALSE(flags[7]);  // gold
    EXPECT_TRUE(flags[4]);   // hangry, not spawned
    EXPECT_TRUE(flags[6]);   // freeze, not spawned
    const auto& log = game->LogEntries();
    // Finds the position of a log entry, so that comparing two positions compares the order of the
    // messages. A missing text would give the end of the log; the counts above have ruled that out
    // for both names.
    const auto at = [&](const std::string& text) {
        return std::find_if(log.begin(), log.end(), [&](const auto& e) { return e.text == text; });
    };
    EXPECT_LT(at("Show bugName: bee"), at("Show bugName: gold"));

    // The second meeting shows nothing.
    manager.Instantiate_Powerup_Bugs(0, 1, 0, 1);
    EXPECT_EQ(game->LogCount("Show bugName: bee"), 1);
    EXPECT_EQ(game->LogCount("Show bugName: gold"), 1);
}

TEST_F(GameManagerTest, WithoutABestiaryTheFlagsAreLeftForLater) {
    playtest::SceneSetup setup;
    // With no bestiary in the scene there is nowhere to show a card. The flags must stay true, or
    // the player would never see the cards of these three kinds.
    setup.bestiary = false;
    TestGameManager& manager = Start(playtest::LevelRecord(1), setup);
    manager.Instantiate_normalBugs(1, 1, 1);
    const auto& flags = snaptongue::AccessSaveData::SharedCopy().bug_Tutorial;
    EXPECT_TRUE(flags[1] && flags[2] && flags[3]);
    EXPECT_EQ(BugsNamed("bug_Regular"), 1);  // spawning goes on
}

TEST_F(GameManagerTest, TheArrowShowsForTheThrowMethodOnly) {
    for (bool throwMethod : {true, false}) {
        SaveData record = playtest::SeenAllRecord(1);
        record.clickMethod = throwMethod;
        TestGameManager& manager = Start(record);
        manager.ShowHideAimer();
        // The arrow, its bubble and the crosshairs are switched as a group; one left enabled under
        // the tap method would show an aimer that has no use there.
        for (engine::UIImage* image : {parts.angleArrow, parts.arrowBubble, parts.crosshairs}) {
            EXPECT_EQ(image->enabled, throwMethod);
        }
    }
}

TEST_F(GameManagerTest, TheArrowFollowsAValidTouchWhileTheAngleIsAlwaysKept) {
    struct ArrowCase {
        bool throwMethod;
        Vec2 touchWorld;
        bool arrowTurns;
    };
    // The aiming box runs from (6, 0.25) to (12, 2.5) in world units, the base is (9, 0.5).
    for (const ArrowCase& c : {ArrowCase{true, {10, 1.5f}, true},    // in the box
                               ArrowCase{true, {10, 4}, false},      // above the box
                               ArrowCase{false, {10, 4}, false}}) {  // tap method: no arrow
        SaveData record = playtest::SeenAllRecord(1);
        record.clickMethod = c.throwMethod;
        TestGameManager& manager = Start(record);
        manager.ShowHideAimer();
        game->PressAtWorld(c.touchWorld);
        // The press has to pass through a frame before the manager can read it. FingerBeingPressed
        // is then called by the test itself.
        game->StepFrames(1);
        manager.FingerBeingPressed();
        // The angle runs from the base to the touch, with zero pointing straight up. The touch at
        // (10, 1.5) is at 45 degrees, giving −45; the one at (10, 4) is at about 74, giving −16.
        // The manager stores it for invalid touches as well, while the arrow stays at 0.
        const float expected =
            std::atan2(c.touchWorld.y - 0.5, c.touchWorld.x - 9.0) * 180 / std::numbers::pi - 90;
        EXPECT_NEAR(manager.angle.z, expected, 1e-3);
        EXPECT_EQ(manager.angle.x, 0);
        EXPECT_NEAR(parts.angleArrow->transform().Rotation(), c.arrowTurns ? expected : 0, 1e-3);
    }
}

// The pointer step the play controllers share: the arrow while the finger is down, a throw on
// its release, and true only for a throw that started.
TEST_F(GameManagerTest, TheFingerStepThrowsOnAValidReleaseFromRestOnly) {
    SaveData record = playtest::SeenAllRecord(1);
    record.clickMethod = true;  // the throw method: press in the box
    TestGameManager& manager = Start(record);
    manager.ShowHideAimer();
    // One round of input: change the pointer, let a frame pass, then read it once. The result says
    // whether a throw started in that read.
    const auto step = [&](const std::function<void()>& pointer) {
        pointer();
        game->StepFrames(1);
        return manager.ReadFingerInput();
    };
    EXPECT_FALSE(step([&] { game->PressAtWorld({10, 1.5f}); }));
    EXPECT_NE(parts.angleArrow->transform().Rotation(), 0);  // the arrow follows
    EXPECT_FALSE(step([] {}));                               // held
    EXPECT_TRUE(step([&] { game->Release(); }));
    EXPECT_EQ(parts.tongue->TongueState(), snaptongue::Tongue::ETongueState::shooting);
    // Not at rest: a second release starts nothing.
    EXPECT_FALSE(step([&] { game->PressAtWorld({10, 1.5f}); }));
    EXPECT_FALSE(step([&] { game->Release(); }));
    // The tongue has to be at rest before the next part. Otherwise its flight would explain the
    // refused throw, and the check of the box would prove nothing.
    for (int i = 0; i < 120 && !parts.tongue->IsTongueRecoiled(); ++i) game->StepFrames(1);
    // Released above the aiming box: no throw.
    EXPECT_FALSE(step([&] { game->PressAtWorld({10, 4}); }));
    EXPECT_FALSE(step([&] { game->Release(); }));
    EXPECT_TRUE(parts.tongue->IsTongueRecoiled());
}

TEST_F(GameManagerTest, AWinTakesNoLifeAndAFailTakesOne) {
    TestGameManager& manager = Start();
    // Set by hand because this manager's Start does not begin play. Both endings must clear it, so
    // it is set again before the failure below.
    manager.gameStarted = true;
    manager.Win_Level();
    EXPECT_FALSE(manager.gameStarted);
    EXPECT_TRUE(game->Logged("Current Level Won: 7"));
    EXPECT_EQ(snaptongue::AccessSaveData::SharedCopy().life_count_regular, 3);
    // The completion text is read one frame after the win.
    game->StepFrames(1);
    EXPECT_EQ(parts.completeText->text, "Score");

    manager.gameStarted = true;
    // The text given here replaces the one a failure shows by default. Lives go from 3 to 2,
    // counted after a win in the same scene that took none.
    manager.Fail_Level("Not your best");
    EXPECT_FALSE(manager.gameStarted);
    EXPECT_TRUE(game->Logged("Current Level Fail: 7"));
    EXPECT_EQ(snaptongue::AccessSaveData::SharedCopy().life_count_regular, 2);
    EXPECT_EQ(parts.completeText->text, "Not your best");
}

TEST_F(GameManagerTest, TheStarSoundComesAFifthOfASecondLater) {
    TestGameManager& manager = Start();
    for (int stars : {3, 2, 0}) {
        manager.StartRoutine(manager.PlayStarsAfter1(stars));
        // One and two stars share a clip. The three cases use three different clips, so the counts
        // do not mix although they run in one scene.
        const std::string clip = stars == 3 ? "stars_3" : stars > 0 ? "stars_1_2" : "stars_0";
        // Eleven frames are 0.183 s, just short of the delay. The twelfth reaches 0.2 s exactly,
        // which pins the sound to a single frame.
        game->StepFrames(11);
        EXPECT_EQ(game->SoundCount(clip), 0) << stars;
        game->StepFrames(1);  // 12 frames: 0.2 s
        EXPECT_EQ(game->SoundCount(clip), 1) << stars;
    }
}

TEST_F(GameManagerTest, ThePowerUpHintFollowsEveryOtherFailureOfTheProcess) {
    // Each failure in its own scene: the hint flag outlives them.
    Start();
    // The flag flips with each failure, starting with a hint on the first. The expected values
    // therefore depend on the order of the rows and on no failure having come before them in this
    // run.
    for (bool hintShown : {true, false, true, false}) {
        // Reloading clears the scene, including a notification still open from the failure before,
        // but keeps what lives for the whole process.
        TestGameManager& manager = ReloadScene<TestGameManager>();
        manager.Fail_Level();
        // The two steps bracket the delay: nothing at 0.95 s, the hint by 1.05 s.
        game->StepSeconds(0.95);
        EXPECT_FALSE(parts.notification->IsShown());
        game->StepSeconds(0.1);
        EXPECT_EQ(parts.notification->IsShown(), hintShown);
        if (hintShown) {
            EXPECT_EQ(parts.notification->notificationHeader->text, "Try using a Power Up");
        }
    }
}

}  // namespace
