// The campaign: the level table and its rules, the start of play, the throws, the end check
// with the tongue at rest, stars and star bank, the analytics events, and the read-outs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/bugs/bug_kinds.h"
#include "game/play/campaign_levels.h"
#include "game/play/campaign_rules.h"
#include "game/play/game_manager_campaign.h"
#include "tests/play/play_test_scene.h"

namespace {

using snaptongue::AccessSaveData;
using snaptongue::GameManager_Campaign;
using snaptongue::SaveData;
using State = GameManager_Campaign::PlayState;

// A tongue too short to reach any bug: every throw misses.
playtest::SceneSetup ShortTongue() {
    // The setup changes the tongue's length alone, so a throw still uses up an attempt and runs
    // its full stretch, hold and recoil.
    playtest::SceneSetup setup;
    setup.tongueLength = 0.3f;
    return setup;
}

// Attempts and kills are driven apart here. Throw() spends attempts with a tongue that hits
// nothing, and EatAllBugs() removes the bugs, so a test can pick any mix of throws used and bugs
// left.
struct CampaignTest : playtest::PlaySceneTest {
    // Tests with a table of cases call this once per case, so saved stars, bank and events must
    // start afresh from the given record. Take the returned manager again after each call, since
    // it belongs to the scene just started.
    GameManager_Campaign& Play(const SaveData& record,
                               const playtest::SceneSetup& setup = ShortTongue()) {
        return StartScene<GameManager_Campaign>(record, setup);
    }

    // A release inside the aiming box; then the tongue's whole flight.
    void Throw() {
        // The finger must be down for one frame and up for the next, because the throw comes with
        // the release. Waiting for the tongue at the end matters too: a throw is refused unless
        // the tongue is at rest, so back-to-back calls would otherwise lose attempts.
        game->PressAtWorld({9.5f, 1.5f});
        game->StepFrames(1);
        game->Release();
        game->StepFrames(1);
        WaitForTongue();
    }
    void WaitForTongue() {
        // At 60 frames a second the cap is ten seconds, so a tongue that never comes back ends in
        // a failed expectation and not in an endless loop. With the tongue already at rest no
        // frame passes, which is why tests step one more frame before they read the outcome.
        for (int i = 0; i < 600 && !parts.tongue->IsTongueRecoiled(); ++i) game->StepFrames(1);
    }

    // Gives the first event of that name, or null if none was sent. A second event of the same
    // name would go unnoticed.
    const snaptongue::AnalyticsEvent* Event(const std::string& name) const {
        for (const auto& e : Events()) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
};

// The weights of the level's bugs, by the kind table.
int WeightOf(const snaptongue::CampaignLevel& level) {
    // Recomputes the weight from the tables alone, independent of what the manager counts during
    // play, so it can serve as the expected value for Allowance().
    int weight = 0;
    for (snaptongue::SpawnFamily family : snaptongue::kAllFamilies) {
        // A kind's parameter is its index in the family's counts, so counts and kinds must keep
        // the same order.
        for (const snaptongue::BugKindInfo& kind : snaptongue::KindsOf(family))
            weight += level.Counts(family)[kind.parameter] * kind.weight;
    }
    return weight;
}

TEST(CampaignLevels, AllowanceAndThresholdsFollowFromTheTable) {
    struct Expected {
        // most3 and most2 are the highest numbers of throws that still earn three and two stars.
        int level, allowance, most3, most2;
    };
    // The level designers' figures.
    for (const Expected& e : {Expected{0, 0, 0, 0},
                              {1, 7, 2, 4},
                              {2, 10, 5, 7},
                              {3, 15, 10, 13},
                              {4, 10, 6, 8},
                              {5, 17, 12, 15},
                              {6, 15, 12, 14},
                              {7, 16, 14, 15},
                              {8, 10, 8, 9},
                              {9, 16, 14, 15}}) {
        const snaptongue::CampaignLevel* level = snaptongue::FindCampaignLevel(e.level);
        ASSERT_NE(level, nullptr) << e.level;
        // The allowance is the summed weight of the bugs plus the bonus, which may be negative.
        // Level 1 has weight 2 and bonus 5, so 7 throws.
        const int allowance = WeightOf(*level) + level->bonusTongueAttempts;
        EXPECT_EQ(allowance, e.allowance) << e.level;
        // The table stores how far below the allowance a player must stay, not the limit itself.
        // For level 1, 7 − 5 = 2 throws still give three stars and 7 − 3 = 4 still give two.
        EXPECT_EQ(allowance - level->lessThanTotal_3star, e.most3) << e.level;
        EXPECT_EQ(allowance - level->lessThanTotal_2star, e.most2) << e.level;
        EXPECT_TRUE(level->Starts(snaptongue::SpawnFamily::Normal) &&
                    level->Starts(snaptongue::SpawnFamily::PowerUp) &&
                    level->Starts(snaptongue::SpawnFamily::Moths) &&
                    level->Starts(snaptongue::SpawnFamily::Strong));
        EXPECT_FALSE(level->Starts(snaptongue::SpawnFamily::Bosses));
    }
    // Null means that the table has no entry; play then uses a fallback level, as the test of
    // level 120 shows.
    for (int level : {-1, 101, 150, 1000}) EXPECT_EQ(snaptongue::FindCampaignLevel(level), nullptr);
}

TEST(CampaignRules, BiomeDaySlotAndStars) {
    // A biome spans twenty levels counted from 1, so the edges lie at 20/21, 40/41 and so on.
    // Levels outside 1 to 100 are clamped to the first or the last biome.
    for (auto [level, biome] : std::map<int, int>{{0, 1},
                                                  {1, 1},
                                                  {20, 1},
                                                  {21, 2},
                                                  {40, 2},
                                                  {41, 3},
                                                  {60, 3},
                                                  {61, 4},
                                                  {80, 4},
                                                  {81, 5},
                                                  {100, 5},
                                                  {205, 5},
                                                  {-3, 1}}) {
        EXPECT_EQ(snaptongue::BiomeOfLevel(level), biome) << level;
    }
    // The slots repeat every five levels and agree with (level + 4) % 5: level 6 gives 10 % 5 = 0.
    // The C++ remainder keeps the sign of the dividend, so level −5 gives −1; below level −4 the
    // slot can be negative.
    for (auto [level, slot] : std::map<int, int>{
             {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}, {0, 4}, {-4, 0}, {-5, -1}, {-8, -4}}) {
        EXPECT_EQ(snaptongue::DaySlotOfLevel(level), slot) << level;
    }
    // Level 1: 3 stars with at most 2 throws, 2 with 3 or 4, 1 from 5 on.
    const int stars[] = {3, 3, 3, 2, 2, 1, 1, 1};
    for (int throws = 0; throws < 8; ++throws) {
        EXPECT_EQ(snaptongue::StarsForThrows(throws, 2, 4), stars[throws]) << throws;
    }
}

TEST_F(CampaignTest, PlayStartsOnceEveryBugIsInWithTheAllowanceFixed) {
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(1));
    EXPECT_EQ(campaign.State(), State::spawning);
    EXPECT_EQ(parts.levelNumber->text, "1");
    // The left corner shows the throws left as earned so far and the right corner the bugs. Both
    // grow while bugs come in, here to 7 and 2.
    EXPECT_EQ(parts.leftCorner->text, "6");  // the first bug is in: 1 + bonus 5
    EXPECT_EQ(parts.rightCorner->text, "1");
    EXPECT_TRUE(game->Logged("Turning off music from within the GameManager"));
    EXPECT_EQ(game->SoundCount("start_game"), 1);
    // The family's flag comes 0.2 s after its first bug; play starts in the next frame step.
    game->StepSeconds(0.2);
    EXPECT_EQ(campaign.State(), State::spawning);
    game->StepFrames(1);
    EXPECT_EQ(campaign.State(), State::playing);
    EXPECT_EQ(campaign.Allowance(), 7);
    game->StepSeconds(0.1);
    EXPECT_EQ(parts.leftCorner->text, "7");
    EXPECT_EQ(parts.rightCorner->text, "2");
}

TEST_F(CampaignTest, TheLeftCornerStaysEmptyWhileNoThrowIsEarned) {
    // Level 7: twenty bugs against a bonus of −4, one every 0.1 s.
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(7));
    // Four bugs of weight 1 against the bonus of −4 make 0, which shows as an empty text. The
    // fifth makes 1.
    game->StepSeconds(0.3);  // four bugs in
    EXPECT_EQ(parts.leftCorner->text, "");
    game->StepSeconds(0.1);
    EXPECT_EQ(parts.leftCorner->text, "1");
    // Throws count while the bugs still come in.
    Throw();
    EXPECT_EQ(campaign.TongueAttempts(), 1);
    game->StepSeconds(2);
    EXPECT_EQ(campaign.Allowance(), 16);
    // All twenty bugs give 20 − 4 = 16, and the throw made during spawning is still deducted.
    EXPECT_EQ(parts.leftCorner->text, "15");
}

TEST_F(CampaignTest, StarsGoByTheThrowsUsed) {
    struct StarCase {
        int throws, stars;
    };
    // The cases sit on both sides of the limits 2 and 4. Six is the highest usable number, since
    // the seventh throw would spend the allowance and lose the level before the bugs are eaten.
    for (const StarCase& c : {StarCase{0, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}}) {
        GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(1));
        game->StepSeconds(0.3);
        for (int i = 0; i < c.throws; ++i) Throw();
        EatAllBugs();
        game->StepFrames(1);
        EXPECT_EQ(campaign.State(), State::won) << c.throws;
        EXPECT_EQ(campaign.StarsWon(), c.stars) << c.throws;
        EXPECT_EQ(AccessSaveData::SharedCopy().stars_per_level[1], c.stars) << c.throws;
    }
}

TEST_F(CampaignTest, ABugEatenByTheLastThrowCountsBeforeTheLevelIsJudged) {
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(1));
    game->StepSeconds(0.3);
    // Six of the seven throws are gone, so the next one decides the level.
    for (int i = 0; i < 6; ++i) Throw();
    // The seventh and last throw: the bugs are eaten while it is still out.
    game->PressAtWorld({9.5f, 1.5f});
    game->StepFrames(1);
    game->Release();
    game->StepFrames(2);
    EatAllBugs();
    game->StepFrames(1);
    // Neither the empty scene nor the spent allowance counts while the tongue is out. Once it
    // rests, having no bugs left outranks having no throws left, and seven throws are worth one
    // star.
    EXPECT_EQ(campaign.State(), State::playing);  // the tongue is not at rest yet
    WaitForTongue();
    game->StepFrames(1);
    EXPECT_EQ(campaign.State(), State::won);
    EXPECT_EQ(campaign.StarsWon(), 1);
}

TEST_F(CampaignTest, AWinSavesTheKillsAndTheStarsAndTellsEveryone) {
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(1));
    game->StepSeconds(0.3);
    Throw();
    EatAllBugs();
    game->StepFrames(1);
    ASSERT_EQ(campaign.State(), State::won);
    const SaveData& saved = AccessSaveData::SharedCopy();
    // Level 1 has two bugs, and the single throw leaves 7 − 1 = 6 for the event.
    EXPECT_EQ(saved.bugKills, 2);
    EXPECT_EQ(saved.stars_per_level[1], 3);
    EXPECT_EQ(saved.starBank, 3);
    EXPECT_EQ(saved.life_count_regular, 3);
    const snaptongue::AnalyticsEvent* win = Event("Campaign Win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->values, (snaptongue::AnalyticsValues{{"Current Level", int64_t{1}},
                                                        {"Stars Won", int64_t{3}},
                                                        {"Tongues Remaining", int64_t{6}}}));
    EXPECT_EQ(Event("Campaign Lose"), nullptr);
    EXPECT_TRUE(game->Logged("Leaderboard posted value: 3"));
    EXPECT_TRUE(game->Logged("Current Level Won: 1"));
    EXPECT_EQ(parts.completeText->text, "Score");
    EXPECT_EQ(game->SoundCount("summary"), 1);
    game->StepSeconds(0.2);
    EXPECT_EQ(game->SoundCount("stars_3"), 1);
}

TEST_F(CampaignTest, OnlyTheImprovementGoesToTheStarBank) {
    struct BankCase {
        int savedStars, throws, starsAfter, banked;
    };
    // The last two cases differ in kind: five throws earn one star, which neither lowers the saved
    // three nor pays anything, while three throws earn two stars over a saved zero and bank both.
    for (const BankCase& c : {BankCase{1, 0, 3, 2}, {3, 0, 3, 0}, {3, 5, 3, 0}, {0, 3, 2, 2}}) {
        SaveData record = playtest::SeenAllRecord(1);
        record.stars_per_level[1] = c.savedStars;
        // Starting from 10 shows that the bank is added to and not overwritten.
        record.starBank = 10;
        Play(record);
        game->StepSeconds(0.3);
        for (int i = 0; i < c.throws; ++i) Throw();
        EatAllBugs();
        game->StepFrames(1);
        EXPECT_EQ(AccessSaveData::SharedCopy().stars_per_level[1], c.starsAfter) << c.savedStars;
        EXPECT_EQ(AccessSaveData::SharedCopy().starBank, 10 + c.banked) << c.savedStars;
    }
}

TEST_F(CampaignTest, RunningOutOfThrowsLosesTheLevelAndALife) {
    SaveData record = playtest::SeenAllRecord(1);
    record.bugKills = 40;
    GameManager_Campaign& campaign = Play(record);
    game->StepSeconds(0.3);
    for (int i = 0; i < 6; ++i) Throw();
    EXPECT_EQ(campaign.State(), State::playing);
    Throw();
    // Throw() returns as soon as the tongue is at rest; the extra frame lets the manager judge the
    // level.
    game->StepFrames(1);
    EXPECT_EQ(campaign.State(), State::lost);
    const snaptongue::AnalyticsEvent* lose = Event("Campaign Lose");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->values, (snaptongue::AnalyticsValues{{"Current Level", int64_t{1}},
                                                         {"Bugs Remaining", int64_t{2}}}));
    const SaveData& saved = AccessSaveData::SharedCopy();
    // The win test ends with three lives, so a loss costs exactly one.
    EXPECT_EQ(saved.life_count_regular, 2);
    EXPECT_EQ(saved.bugKills, 40);  // only a win adds to the lifetime kills
    EXPECT_EQ(saved.stars_per_level[1], 0);
    EXPECT_TRUE(game->Logged("Current Level Fail: 1"));
    EXPECT_EQ(parts.completeText->text, "Nope");
    // Nothing more is read once the level is decided.
    Throw();
    // This call returns at once with the tongue still at rest, and the count stays at the seven
    // that lost the level.
    EXPECT_EQ(campaign.TongueAttempts(), 7);
    game->StepSeconds(0.2);
    EXPECT_EQ(game->SoundCount("stars_0"), 1);
}

// With no bugs and an allowance of 0, the win must be checked ahead of the loss. Zero throws are
// within the three-star limit of 0, hence three stars.
TEST_F(CampaignTest, LevelZeroIsWonAtOnce) {
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(0));
    EXPECT_EQ(campaign.State(), State::playing);  // every flag set in the first frame
    EXPECT_EQ(parts.leftCorner->text, "");
    game->StepFrames(1);
    EXPECT_EQ(campaign.State(), State::won);
    EXPECT_EQ(campaign.StarsWon(), 3);
    ASSERT_NE(Event("Campaign Win"), nullptr);
    EXPECT_EQ(Event("Campaign Win")->values.at("Tongues Remaining"),
              snaptongue::AnalyticsValue(int64_t{0}));
}

TEST_F(CampaignTest, EachLevelHasItsTimeOfDayAndTheSecondNightItsLightingBug) {
    struct DayCase {
        int level;
        std::string background;
        bool lightingBug;
    };
    // Levels 4 and 9 share slot 3, the second night of the five-level cycle, and level 0 falls
    // into slot 4 like level 5. The leading 1 in the names fits biome 1, where all these levels
    // lie.
    for (const DayCase& c : {DayCase{1, "1 day", false},
                             {2, "1 sunset", false},
                             {3, "1 night", false},
                             {4, "1 night", true},
                             {5, "1 sunrise", false},
                             {0, "1 sunrise", false},
                             {9, "1 night", true}}) {
        // LevelRecord, unlike SeenAllRecord, leaves first meetings open, so the lighting bug's
        // card can appear and clear its tutorial flag.
        GameManager_Campaign& campaign = Play(playtest::LevelRecord(c.level));
        ASSERT_NE(parts.background->BackgroundTexture(), nullptr) << c.level;
        EXPECT_EQ(parts.background->BackgroundTexture()->name(), c.background) << c.level;
        EXPECT_EQ(BugsNamed("bug_Lighting"), c.lightingBug ? 1 : 0) << c.level;
        EXPECT_EQ(game->Logged("Show bugName: lightingbug"), c.lightingBug) << c.level;
        EXPECT_EQ(AccessSaveData::SharedCopy().bug_Tutorial[0], !c.lightingBug) << c.level;
        game->StepSeconds(2);
        // The lighting bug is not one to eat: the counters hold the table's bugs only.
        const snaptongue::CampaignLevel& entry = *snaptongue::FindCampaignLevel(c.level);
        // The sum lists only the table slots that these levels fill. If one of them gets another
        // kind of bug, add its slot here; WeightOf below already covers every family.
        EXPECT_EQ(parts.stats->GetTotalBugsSpawned(),
                  entry.normal[0] + entry.normal[2] + entry.powerUp[0])
            << c.level;
        EXPECT_EQ(campaign.Allowance(), WeightOf(entry) + entry.bonusTongueAttempts) << c.level;
    }
}

TEST_F(CampaignTest, TouchesAreIgnoredWhileTheBestiaryCardShows) {
    GameManager_Campaign& campaign = Play(playtest::LevelRecord(1));
    ASSERT_TRUE(parts.bestiarySlider->IsVisible());  // the regular bug's first meeting
    // The point lies to the side of the frog, so a touch that was heeded would turn the arrow away
    // from 0.
    game->PressAtWorld({10, 1.5f});
    game->StepFrames(1);
    EXPECT_EQ(parts.angleArrow->transform().Rotation(), 0);
    game->Release();
    game->StepFrames(1);
    EXPECT_EQ(campaign.TongueAttempts(), 0);
    EXPECT_TRUE(parts.tongue->IsTongueRecoiled());

    parts.bestiarySlider->ExitCanvas();
    game->StepSeconds(0.2);
    // The counterpart of the check above: with the card gone, a touch in the aiming box counts
    // again.
    Throw();
    EXPECT_EQ(campaign.TongueAttempts(), 1);
}

TEST_F(CampaignTest, TheCampaignPlaysWithTheThrowMethodWhateverWasSaved) {
    SaveData record = playtest::SeenAllRecord(1);
    // False is the tap method. The campaign overwrites the saved choice as well as its own.
    record.clickMethod = false;
    GameManager_Campaign& campaign = Play(record);
    EXPECT_TRUE(AccessSaveData::SharedCopy().clickMethod);
    EXPECT_TRUE(parts.angleArrow->enabled);
    Throw();  // inside the aiming box, below the height line: valid only for the throw method
    EXPECT_EQ(campaign.TongueAttempts(), 1);
}

TEST_F(CampaignTest, ALevelWithoutAnEntryGetsTheGrowingFallback) {
    // Level 120: 117 mosquitoes and three power-up bugs against an allowance of −19.
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(120));
    // Two bugs of weight 1 are in, against a bonus of −140. The full weight is 121 for 120 bugs,
    // which ends at −19.
    EXPECT_EQ(campaign.Allowance(), 1 + 1 - 140);
    // A negative allowance loses nothing while bugs still come in. At one every 0.1 s, 117
    // mosquitoes need about 11.7 s, so the two checks stand on either side of the end of spawning.
    game->StepSeconds(11.6);
    EXPECT_EQ(campaign.State(), State::spawning);
    game->StepSeconds(0.2);
    EXPECT_EQ(campaign.State(), State::lost);
    EXPECT_EQ(campaign.Allowance(), -19);
    EXPECT_EQ(Event("Campaign Lose")->values.at("Bugs Remaining"),
              snaptongue::AnalyticsValue(int64_t{120}));
}

TEST_F(CampaignTest, ALevelWithoutAStarSlotBanksNothing) {
    // Level −1 has no place for its stars in the save record; a win there must not pay into
    // the bank again and again.
    GameManager_Campaign& campaign = Play(playtest::SeenAllRecord(-1));
    game->StepSeconds(0.25);  // the three power-up bugs are in
    // The bugs are eaten before the spawning is over, so the win comes only after the further
    // wait.
    EatAllBugs();
    game->StepSeconds(0.2);
    ASSERT_EQ(campaign.State(), State::won);
    EXPECT_EQ(AccessSaveData::SharedCopy().starBank, 0);
}

}  // namespace
