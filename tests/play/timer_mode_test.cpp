// The timer mode in its scene "Level_Hangry": the opening, the replacement of every bug eaten
// by the spawn total, the seconds each kill adds, the three endings with what they save, send
// and post, and the clock running on below zero after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug.h"
#include "game/bugs/timer.h"
#include "game/flow/scene_names.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/daily_challenge.h"
#include "game/play/game_manager_hangry.h"
#include "game/play/hangry_rules.h"
#include "game/play/play_summary.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"
#include "game/services/analytics.h"
#include "game/ui/background_controller.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/power_up_bank.h"
#include "game/ui/wave_score_displayer.h"
#include "tests/play/bug_copies.h"
#include "tests/support/headless_game.h"
#include "tests/support/let_in.h"

namespace snaptongue::testing {
namespace {

using State = GameManager_Hangry::PlayState;

// Totals that fit several rules fix the order of precedence. 150 divides by 50, 15, 5 and 3 and
// must give a boss; 45 and 60 divide by 15, 5 and 3 and must give a power-up. The extra bug is a
// separate question, so 20 answers true there and still has a replacement of its own.
TEST(HangryRules, TheReplacementGoesByTheSpawnTotal) {
    struct Case {
        int total;
        bool extraBug;
        HangrySpawn replacement;
    };
    for (const Case& c : {Case{3, false, HangrySpawn::Moth},
                          {4, false, HangrySpawn::Normal},
                          {5, false, HangrySpawn::Strong},
                          {6, false, HangrySpawn::Moth},
                          {15, false, HangrySpawn::PowerUp},
                          {20, true, HangrySpawn::Strong},
                          {21, false, HangrySpawn::Moth},
                          {30, false, HangrySpawn::PowerUp},
                          {45, false, HangrySpawn::PowerUp},
                          {50, false, HangrySpawn::Boss},
                          {60, true, HangrySpawn::PowerUp},
                          {61, false, HangrySpawn::Normal},
                          {100, true, HangrySpawn::Boss},
                          {101, false, HangrySpawn::Normal},
                          {150, false, HangrySpawn::Boss}}) {
        EXPECT_EQ(AddsABugAt(c.total), c.extraBug) << c.total;
        EXPECT_EQ(ReplacementAt(c.total), c.replacement) << c.total;
    }
}

TEST(HangryRules, AKillAddsFewerSecondsTheMoreBugsAreKeptAlive) {
    // The index is the number of bugs kept alive. One to three bugs pay 0.75 seconds each, four
    // pay 0.65, and the gain falls until it settles at 0.1 from ten on. Index 0 pays that same
    // lowest amount.
    const float seconds[] = {0.1f, 0.75f, 0.75f, 0.75f, 0.65f, 0.55f, 0.5f,
                             0.4f, 0.3f,  0.2f,  0.1f,  0.1f,  0.1f};
    for (int n = 0; n < static_cast<int>(std::size(seconds)); ++n) {
        EXPECT_FLOAT_EQ(SecondsPerKill(n), seconds[n]) << n;
    }
    // Counts outside the table's range must fall back to the lowest gain, below zero as well as
    // far above the last entry.
    EXPECT_FLOAT_EQ(SecondsPerKill(-1), 0.1f);
    EXPECT_FLOAT_EQ(SecondsPerKill(500), 0.1f);
}

// The kinds a replacement may be, by the templates of the scene's controller.
struct KindGroup {
    HangrySpawn group;
    // A pointer to member names the template slot without needing a controller, so the table can
    // be constexpr and GroupOf can apply it to whichever controller the current scene holds.
    engine::Prefab GameManager::*bugTemplate;
};
// Several templates share a group, so the tests can compare groups and need not know which kind
// was picked. A bug whose name matches none of these slots counts for nothing in GroupOf.
constexpr KindGroup kCountedKinds[] = {
    {HangrySpawn::Normal, &GameManager::bug_Regular},
    {HangrySpawn::Normal, &GameManager::bug_Gnat},
    {HangrySpawn::Normal, &GameManager::bug_Mosquito},
    {HangrySpawn::PowerUp, &GameManager::bug_Hangry},
    {HangrySpawn::PowerUp, &GameManager::bug_Freeze},
    {HangrySpawn::PowerUp, &GameManager::bug_Gold},
    {HangrySpawn::Strong, &GameManager::bug_Horsefly},
    {HangrySpawn::Strong, &GameManager::bug_Deerfly},
    {HangrySpawn::Strong, &GameManager::bug_Ladybug},
    {HangrySpawn::Moth, &GameManager::moth_Clown},
    {HangrySpawn::Moth, &GameManager::moth_Tarvel},
    {HangrySpawn::Moth, &GameManager::moth_Imperial},
    {HangrySpawn::Boss, &GameManager::boss_Dragonfly},
    {HangrySpawn::Boss, &GameManager::boss_DH},
    {HangrySpawn::Boss, &GameManager::boss_Rhino},
    {HangrySpawn::Boss, &GameManager::boss_Cicada},
    {HangrySpawn::Boss, &GameManager::boss_QueenBee},
};

// Fields not set here keep SaveData's defaults. A test that needs others must change the record
// before it calls Start, which writes it to the save file.
SaveData Record(int best, int biome = 1) {
    SaveData record;
    record.highestHangryWave = best;
    record.biome = biome;
    return record;
}

class TimerMode : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // "Level_Hangry" over a save file holding `record`, after its first two frames: the
    // opening bugs, made in the first, start in the second.
    GameManager_Hangry& Start(const SaveData& record, uint64_t seed = 5,
                              const char* scene = "Level_Hangry") {
        game.reset();
        auto options = testsupport::HeadlessOptions().Seed(seed).PrepareDataDir(
            [record](const std::filesystem::path& dir) {
                PosixSaveFileSystem files;
                std::string error;
                SaveStore(dir.string(), files).Write(record, error);
            });
        game =
            std::make_unique<testsupport::HeadlessGame>(content::BuildSceneTable(), scene, options);
        game->StepFrames(2);
        controller = game->Find<GameManager_Hangry>();
        return *controller;
    }

    // Looked up on each call, because each Start makes a new scene. Do not keep the reference
    // across a Start.
    BugStats& Stats() const { return *game->Find<BugStats>(); }
    float TimeLeft() const { return controller->timer->timeLeft; }
    // The entity must exist and carry a UIText, as the result of both lookups is used directly.
    std::string Text(const char* entity) const {
        return game->FindEntity(entity)->GetComponent<engine::UIText>()->text;
    }

    // The group of a bug by its name, if it is a counted kind.
    std::optional<HangrySpawn> GroupOf(const engine::Entity& bug) const {
        for (const KindGroup& kind : kCountedKinds) {
            const engine::Prefab& bugTemplate = controller->*kind.bugTemplate;
            // An unset template is passed over before its name is read. The match is by entity
            // name, so a renamed copy would no longer count.
            if (bugTemplate && bug.name == bugTemplate.name) return kind.group;
        }
        return std::nullopt;
    }

    // Eats the oldest counted bug that is not a boss, hit after hit, the way the tongue's
    // contacts would; returns the groups of the counted bugs its kill let in. A frame follows,
    // so that the newcomers start and can be eaten in turn.
    std::vector<HangrySpawn> EatOne() {
        engine::Scene& scene = game->scene();
        // The handler is given the tongue's own collider, so a hit needs neither a throw nor a
        // physics contact.
        auto& tongue = *game->Find<Tongue>()->GetComponent<engine::PolygonCollider>();
        // Entities from this index on are taken as newcomers below. That holds while the list only
        // grows at its end, so no frame may run between this count and the scan.
        const size_t before = scene.Entities().size();
        const int killed = Stats().GetBugsKilled();
        for (Bug* bug : scene.FindObjectsOfType<Bug>()) {
            const std::optional<HangrySpawn> group = GroupOf(bug->entity());
            // Bosses are left alive, which is why the queen bee of the hundred-kill test is still
            // there at its end.
            if (!group || *group == HangrySpawn::Boss) continue;
            // Some kinds need more than one hit. The limit of 50 keeps a bug that cannot be killed
            // from hanging the test; the search then moves on to the next bug.
            for (int hit = 0; hit < 50 && !bug->entity().IsDestroyed(); ++hit)
                bug->OnTriggerEnter(tongue);
            // Stops at the first death, so one call makes one kill.
            if (bug->entity().IsDestroyed()) break;
        }
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // Callers that must stop on a failure check HasFailure themselves.
        EXPECT_EQ(Stats().GetBugsKilled(), killed + 1);
        std::vector<HangrySpawn> newcomers;
        for (size_t i = before; i < scene.Entities().size(); ++i) {
            if (auto group = GroupOf(*scene.Entities()[i])) newcomers.push_back(*group);
        }
        // This frame also runs the clock, so callers measuring the time gained must take off 1/60
        // of a second.
        game->StepFrames(1);
        return newcomers;
    }

    // Frames until the clock has run out and the game is decided.
    void RunOut() {
        // The limit is 7200 frames, or 120 seconds of play at 60 frames a second, so a clock that
        // never runs out fails the check below instead of looping forever.
        for (int i = 0; i < 60 * 120 && controller->State() == State::playing; ++i)
            game->StepFrames(1);
        ASSERT_NE(controller->State(), State::playing);
    }

    std::vector<AnalyticsEvent> Events(const std::string& name) const {
        std::vector<AnalyticsEvent> events;
        for (const AnalyticsEvent& e : game->Find<Analytics>()->Local()->Events())
            if (e.name == name) events.push_back(e);
        return events;
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    // Belongs to the scene, not to the fixture; each Start replaces it, and it must not be used
    // once the game is reset.
    GameManager_Hangry* controller = nullptr;
};

TEST_F(TimerMode, OpensWithFifteenSecondsTwoRegularBugsAndAGoldOne) {
    SaveData record = Record(0, 4);
    record.clickMethod = false;
    GameManager_Hangry& hangry = Start(record);
    EXPECT_EQ(hangry.State(), State::playing);
    // The two frames of Start have already run off the clock: 15 - 2/60 is about 14.97, which the
    // corner shows as 15. A second later about 13.97 is shown as 14.
    EXPECT_FLOAT_EQ(TimeLeft(), GameManager_Hangry::kStartSeconds - 2.0f / 60);
    EXPECT_EQ(playtest::CopiesOf(game->scene(), hangry.bug_Regular), 2);
    EXPECT_EQ(playtest::CopiesOf(game->scene(), hangry.bug_Gold), 1);
    // The opening bugs count towards the spawn total, so the first kill is judged at total 3.
    EXPECT_EQ(Stats().GetTotalBugsSpawned(), 3);
    EXPECT_EQ(Stats().GetBugCount(), 3);
    EXPECT_EQ(hangry.MaxNumBugsAllowed(), 3);
    EXPECT_EQ(Text("LeftCornerText"), "0");
    EXPECT_EQ(Text("RightCornerText"), "15");
    EXPECT_EQ(game->SoundCount("start_game"), 1);
    EXPECT_TRUE(game->Logged("Turning off music from within the GameManager"));
    // The saved biome, never at night; the input method stays as saved.
    const std::string background = game->Find<BackgroundController>()->BackgroundTexture()->name();
    EXPECT_TRUE(background == "4 day" || background == "4 sunset" || background == "4 sunrise")
        << background;
    EXPECT_FALSE(AccessSaveData::SharedCopy().clickMethod);
    EXPECT_FALSE(game->FindEntity("AngleArrow")->GetComponent<engine::UIImage>()->enabled);
    EXPECT_EQ(playtest::CopiesOf(game->scene(), hangry.bug_Gold), 1);
    // Nothing arrives later: the three are all there is until a bug is eaten.
    game->StepSeconds(1);
    EXPECT_EQ(Stats().GetTotalBugsSpawned(), 3);
    EXPECT_EQ(Text("RightCornerText"), "14");
}

TEST_F(TimerMode, EveryKillIsReplacedByTheSpawnTotalsChoiceAndAddsTime) {
    // Biome 3's boss is the queen bee.
    GameManager_Hangry& hangry = Start(Record(0, 3));
    // Even the lowest gain, 0.1 seconds, is more than the one frame each kill costs, so the clock
    // cannot run out during the loop.
    for (int kill = 1; kill <= 100; ++kill) {
        // Read before the kill, since the choice goes by the total as it stood before the
        // newcomers were added.
        const int total = Stats().GetTotalBugsSpawned();
        const float before = TimeLeft();
        const std::vector<HangrySpawn> newcomers = EatOne();
        ASSERT_FALSE(HasFailure()) << "kill " << kill;
        // Read after the kill: a kill that raises the allowance is already paid at the new rate.
        // Kill 18 takes it from 3 to 4 and so adds 0.65, not 0.75.
        const float added = SecondsPerKill(hangry.MaxNumBugsAllowed());
        EXPECT_NEAR(TimeLeft() - before, added - 1.0f / 60, 1e-4) << "kill " << kill;
        EXPECT_FLOAT_EQ(hangry.HangryTimerAdd(), added) << "kill " << kill;
        // One counted bug alive for each one allowed.
        EXPECT_EQ(Stats().GetBugCount(), hangry.MaxNumBugsAllowed()) << "kill " << kill;
        std::vector<HangrySpawn> expected;
        int t = total;
        // The extra bug comes first and moves the total on, so the replacement is judged one
        // higher. At 20 the list is Normal, then the choice for 21, a moth.
        if (AddsABugAt(t)) expected.push_back(HangrySpawn::Normal), ++t;
        expected.push_back(ReplacementAt(t));
        EXPECT_EQ(newcomers, expected) << "kill " << kill;

        // The expectation above is computed with AddsABugAt and ReplacementAt themselves. These
        // cases compare with written-out values, so a mistake in those functions shows too.
        switch (kill) {
            case 1:  // total 3
                EXPECT_EQ(newcomers, std::vector{HangrySpawn::Moth});
                EXPECT_FLOAT_EQ(added, 0.75f);
                break;
            case 2:
                EXPECT_EQ(newcomers, std::vector{HangrySpawn::Normal});
                break;
            case 3:  // total 5
                EXPECT_EQ(newcomers, std::vector{HangrySpawn::Strong});
                break;
            case 13:  // total 15
                EXPECT_EQ(newcomers, std::vector{HangrySpawn::PowerUp});
                break;
            case 18:  // total 20: one more bug for good, then total 21's moth
                EXPECT_EQ(newcomers, (std::vector{HangrySpawn::Normal, HangrySpawn::Moth}));
                EXPECT_EQ(hangry.MaxNumBugsAllowed(), 4);
                EXPECT_FLOAT_EQ(added, 0.65f);
                break;
            // Each kill adds one to the total and two extra bugs have come in by now, so from the
            // opening's offset of 2 the total is 46 + 2 + 2 = 50.
            case 46:  // total 50: the saved biome's boss, announced
                EXPECT_EQ(newcomers, std::vector{HangrySpawn::Boss});
                EXPECT_EQ(playtest::CopiesOf(game->scene(), hangry.boss_QueenBee), 1);
                EXPECT_EQ(game->Find<Popup_BossFight>()->notificationText->text, "Queen Bee");
                break;
            default:
                break;
        }
        // ReplacementAt(100) is a boss, but the extra bug moves the total to 101 first, so a
        // normal bug comes instead and the boss count below stays at one.
        if (total == 100) {
            EXPECT_EQ(newcomers, (std::vector{HangrySpawn::Normal, HangrySpawn::Normal}));
        }
    }
    EXPECT_GT(Stats().GetTotalBugsSpawned(), 101);
    EXPECT_EQ(playtest::CopiesOf(game->scene(), hangry.boss_QueenBee), 1);
    EXPECT_EQ(hangry.State(), State::playing);
    EXPECT_EQ(Text("LeftCornerText"), "100");
}

TEST_F(TimerMode, EndsWhenTheClockRunsOutWithTheBestResultSavedAndPosted) {
    struct Ending {
        int savedBest;
        int kills;
        const char* panel;
        int livesLeft;
        int bestAfter;
        const char* starSound;
        const char* summaryState;
    };
    // The rows are a new best, a tie, a tie at zero and a lower result. A tie is a loss: the kills
    // must exceed the saved best, and a loss leaves one life fewer than a win.
    for (const Ending& c : {Ending{0, 2, "New High Score", 3, 2, "stars_3", "won"},
                            {2, 2, "Not your best", 2, 2, "stars_0", "lost"},
                            {0, 0, "Not your best", 2, 0, "stars_0", "lost"},
                            {5, 3, "Not your best", 2, 5, "stars_0", "lost"}}) {
        SCOPED_TRACE(std::string(c.panel) + " with kills " + std::to_string(c.kills) + " against " +
                     std::to_string(c.savedBest));
        SaveData record = Record(c.savedBest);
        // A total from earlier games, to show that this game's kills are added to it and do not
        // replace it: 40 becomes 42 in the first row.
        record.bugKills = 40;
        GameManager_Hangry& hangry = Start(record);
        for (int i = 0; i < c.kills; ++i) EatOne();
        EXPECT_EQ(SummarizePlay(game->scene()).state, "playing");
        RunOut();
        EXPECT_LE(TimeLeft(), 0);
        // The game is decided in the first frame that finds the clock at or below zero, so it can
        // overshoot by one frame at the most; the 1e-4 allows for rounding.
        EXPECT_GT(TimeLeft(), -1.0f / 60 - 1e-4);

        const SaveData& saved = AccessSaveData::SharedCopy();
        EXPECT_EQ(game->FindEntity("WinLoseText")->GetComponent<engine::UIText>()->text, c.panel);
        EXPECT_EQ(saved.highestHangryWave, c.bestAfter);
        EXPECT_EQ(saved.life_count_regular, c.livesLeft);
        EXPECT_EQ(saved.bugKills, 40 + c.kills);
        EXPECT_EQ(Text("NewWave"), std::to_string(c.kills));
        // The panel shows the best from before this game, so a new best of 2 still stands beside
        // the old 0.
        EXPECT_EQ(Text("HighWave"), std::to_string(c.savedBest));
        EXPECT_EQ(game->SoundCount("summary"), 1);
        // The best is posted, not this game's kills: the last row posts 5 after 3 kills.
        EXPECT_TRUE(game->Logged("Leaderboard posted value: " + std::to_string(c.bestAfter)));
        const std::vector<AnalyticsEvent> events = Events("Timer Game");
        // ASSERT, because the next check reads the first element.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].values, (AnalyticsValues{{"Current Level", int64_t{0}},
                                                     {"Bugs Killed", int64_t{c.kills}}}));
        EXPECT_EQ(SummarizePlay(game->scene()).state, c.summaryState);
        EXPECT_EQ(SummarizePlay(game->scene()).killed, c.kills);
        EXPECT_EQ(hangry.CurrentLevel(), 0);
        // The star sound a fifth of a second later.
        EXPECT_EQ(game->SoundCount(c.starSound), 0);
        game->StepSeconds(0.2);
        EXPECT_EQ(game->SoundCount(c.starSound), 1);
    }
}

TEST_F(TimerMode, TheDailyChallengeDealsTheDaysBugsAndLeavesTheEconomyAsItWas) {
    SaveData record = Record(5);
    record.bugKills = 40;
    // Two players on one day, whatever their own seeds, meet the same bugs.
    std::vector<uint64_t> states;
    for (uint64_t seed : {5u, 77u}) {
        Start(record, seed, scene::kLevelHangryDaily);
        EXPECT_EQ(game->engine().Seed(), DailySeed(20240101));  // the harness's clock's day
        game->StepSeconds(3);
        states.push_back(SummarizePlay(game->scene()).hash);
    }
    EXPECT_EQ(states[0], states[1]);
    EatOne();
    RunOut();
    EXPECT_EQ(controller->Result(), 1);
    EXPECT_EQ(game->FindEntity("WinLoseText")->GetComponent<engine::UIText>()->text,
              "Daily Challenge");
    const SaveData& saved = AccessSaveData::SharedCopy();
    EXPECT_EQ(saved.highestHangryWave, 5);
    EXPECT_EQ(saved.life_count_regular, 3);
    EXPECT_EQ(saved.bugKills, 40);
    EXPECT_FALSE(game->Logged("Leaderboard posted value: 5"));
    EXPECT_EQ(game->scene().FindObjectOfType<BankController>(), nullptr);
}

// No bug is eaten here, so the achievement can only come from the saved best of 60.
TEST_F(TimerMode, AGameWithoutANewBestStillChecksTheTimerAchievements) {
    Start(Record(60));
    RunOut();
    EXPECT_EQ(controller->State(), State::lost);
    EXPECT_TRUE(game->Logged("Achievement 19 won!!!"));
    EXPECT_TRUE(AccessSaveData::SharedCopy().achievementWon[19]);
}

// A new player meets the fly and the gold fly on "New bug!" cards over the field: the clock
// stands while they are up, and while a message is, and runs again once they are gone.
TEST_F(TimerMode, TheClockStandsWhileACardIsUp) {
    SaveData record = Record(0);
    record.bug_Tutorial[1] = record.bug_Tutorial[7] = true;
    Start(record);
    auto* card = game->Find<Popup_Beastiary>()->canvasSlider.get();
    ASSERT_TRUE(card->IsVisible());
    EXPECT_TRUE(game->FindEntity("BeastiaryRibbon")->ActiveInHierarchy()) << "\"New bug!\"";
    const float atStart = TimeLeft();
    game->StepSeconds(20);
    EXPECT_NEAR(TimeLeft(), atStart, 0.05f) << "reading the card costs no time";
    EXPECT_EQ(controller->State(), State::playing);
    for (int i = 0; i < 2 && card->IsVisible(); ++i) {
        ASSERT_TRUE(game->TapUi("BeastiaryOK"));
        game->StepSeconds(1.5);
    }
    ASSERT_FALSE(card->IsVisible());
    const float afterCards = TimeLeft();
    game->StepSeconds(1);
    EXPECT_NEAR(TimeLeft(), afterCards - 1, 0.05f);

    auto* popup = game->Find<NotificationPopup>();
    popup->SetMessage("A message", "over the field");
    game->StepFrames(1);
    const float atMessage = TimeLeft();
    game->StepSeconds(5);
    EXPECT_NEAR(TimeLeft(), atMessage, 0.05f);
    ASSERT_TRUE(game->TapUi("NotificationOK"));
    game->StepSeconds(1);
    EXPECT_LT(TimeLeft(), atMessage - 0.5f);
    EXPECT_EQ(controller->State(), State::playing);
}

TEST_F(TimerMode, TheClockRunsOnBelowZeroUnseenAndTheGameEndsOnce) {
    GameManager_Hangry& hangry = Start(Record(0));
    EatOne();
    RunOut();
    const std::string shown = Text("RightCornerText");
    const float atTheEnd = TimeLeft();
    game->StepSeconds(2);
    // Two seconds are taken off as during play; the tolerance is a little over one frame.
    EXPECT_NEAR(TimeLeft(), atTheEnd - 2, 0.02);
    EXPECT_EQ(Text("RightCornerText"), shown);
    // A bug caught after the end is still replaced and still adds its time; the result
    // stands.
    const int total = Stats().GetTotalBugsSpawned();
    const float before = TimeLeft();
    EatOne();
    EXPECT_EQ(Stats().GetTotalBugsSpawned(), total + 1);
    EXPECT_NEAR(TimeLeft() - before, 0.75f - 1.0f / 60, 1e-4);
    game->StepSeconds(1);
    EXPECT_EQ(hangry.State(), State::won);
    EXPECT_EQ(Events("Timer Game").size(), 1u);
    EXPECT_EQ(game->LogCount("Current Level Won: 0"), 1);
    EXPECT_EQ(AccessSaveData::SharedCopy().highestHangryWave, 1);
    // Two bugs were eaten, but the second came after the end, so both the saved best and the
    // corner stay at 1.
    EXPECT_EQ(Text("LeftCornerText"), "1");
}

// A bug that keeps still and takes its hit as any bug does; uncounted, so eating it calls in
// no replacement.
class StillBug : public Bug {
  public:
    void Start() override {
        // The flag is set after StandardStart, so the bug ends up as a drone whatever that call
        // does with it.
        StandardStart(1, 0, false);
        isDrone = true;
    }
    // Leaves out the base class's update, so the bug stays on the tapped point and a miss can only
    // be the throw's.
    void Update() override {}
};

// The tap method on the real field: a tap above the height line reaches the point tapped, so a
// still bug there is eaten, wherever it sits.
// A tongue still out when the clock runs out may eat one more: the summary reports the game's
// result, as saved, not the live counter.
TEST_F(TimerMode, TheSummaryReportsTheResultNotACatchAfterTheEnd) {
    Start(Record(0));
    EatOne();
    EatOne();
    RunOut();
    EatOne();
    EXPECT_EQ(Stats().GetBugsKilled(), 3);
    const PlaySummary summary = SummarizePlay(game->scene());
    EXPECT_EQ(summary.killed, 2);
    EXPECT_EQ(summary.state, "won");
    EXPECT_EQ(AccessSaveData::SharedCopy().highestHangryWave, 2);
}

TEST_F(TimerMode, ATapReachesThePointTappedAndTheStillBugOnIt) {
    const engine::Prefab still{
        "Still Bug", [](engine::Entity& e) {
            e.tag = "Breakable";
            e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
            e.AddComponent<engine::CircleCollider>(0.42f).SetFilter({0x0002, 0xFFFF, -1});
            e.AddComponent<StillBug>();
        }};
    for (const engine::Vec2 at : {engine::Vec2{9, 6}, {9, 7.5f}, {12, 8}, {4, 6}, {16, 9}}) {
        SaveData record = Record(0);
        record.clickMethod = false;       // the tap method
        record.bug_Tutorial.fill(false);  // no first-meeting card over the field
        Start(record);
        for (Bug* bug : game->scene().FindObjectsOfType<Bug>())
            game->scene().Destroy(bug->entity());
        game->StepFrames(1);
        const Tongue& tongue = *game->Find<Tongue>();
        const engine::Vec2 base = tongue.transform().Position().xy();
        float length = 0;  // at length factor 1
        for (engine::Vec2 p : tongue.GetComponent<engine::PolygonCollider>()->Points())
            length = std::max(length, p.y);
        const auto throwAt = [&] {
            game->TapAtWorld(at);
            float reach = 0;
            for (int i = 0; i < 120 && !tongue.IsTongueRecoiled(); ++i) {
                reach = std::max(reach, tongue.transform().LocalScale().y * length);
                game->StepFrames(1);
            }
            return reach;
        };

        EXPECT_GE(throwAt(), (at - base).Length()) << at.x << ", " << at.y;
        const engine::Ref<engine::Entity> bug =
            &testsupport::LetIn(game->scene(), still, {at.x, at.y, 0});
        game->StepFrames(1);
        throwAt();
        EXPECT_TRUE(!bug || bug->IsDestroyed()) << "the bug at " << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace snaptongue::testing
