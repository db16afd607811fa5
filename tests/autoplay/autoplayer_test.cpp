// The autoplayer against bugs whose flight it can foresee: it must hit them with one throw,
// through the pointer, with either input method.
#include "app/autoplay/autoplayer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/autoplay/shot_planner.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager_campaign.h"
#include "game/progress/access_save_data.h"
#include "game/ui/canvas_slider.h"
#include "tests/autoplay/emptied_campaign.h"

namespace snaptongue::app {
namespace {

using autoplaytest::EmptiedCampaign;

// Plays until `target` is gone or `frames` frames have run; true when it went.
bool PlayUntilGone(EmptiedCampaign& field, Autoplayer& bot, engine::Entity& target, int frames) {
    const engine::Ref<engine::Entity> bug(&target);
    for (int i = 0; i < frames && bug; ++i) {
        bot.BeforeFrame(field.game().engine());
        field.game().StepFrames(1);
    }
    return !bug;
}

struct Flight {
    engine::Vec2 at;
    engine::Vec2 velocity;
    bool tap = false;
};

void PrintTo(const Flight& f, std::ostream* out) {
    *out << (f.tap ? "tap " : "throw ") << f.at.x << "," << f.at.y << " moving " << f.velocity.x
         << "," << f.velocity.y;
}

class OneThrow : public ::testing::TestWithParam<Flight> {};

TEST_P(OneThrow, HitsABugThatKeepsItsCourse) {
    EmptiedCampaign field;
    if (GetParam().tap) field.UseTapMethod();
    engine::Entity& bug = field.AddBug(GetParam().at, GetParam().velocity);
    Autoplayer bot;
    EXPECT_TRUE(PlayUntilGone(field, bot, bug, 180));
    EXPECT_EQ(bot.ThrowsMade(), 1);
}

INSTANTIATE_TEST_SUITE_P(Flights, OneThrow,
                         ::testing::Values(Flight{{9, 5}, {0, 0}}, Flight{{4, 6}, {2.5f, 1}},
                                           Flight{{14, 7}, {-4, -2}}, Flight{{12, 3.5f}, {0, 3}},
                                           Flight{{4, 3.5f}, {0.5f, 2}},
                                           Flight{{9, 6}, {0, 0}, true},
                                           Flight{{5, 7}, {2, -3}, true},
                                           Flight{{14, 7.5f}, {-5, 0}, true}));

TEST(Autoplayer, NeverThrowsThroughWhatTheTongueCannotEat) {
    EmptiedCampaign field;
    engine::Entity& shield = field.AddBug({9, 4}, {0, 0}, false, "bug_Lighting");
    engine::Entity& bug = field.AddBug({9, 7}, {0, 0});
    Autoplayer bot;
    EXPECT_FALSE(PlayUntilGone(field, bot, bug, 240));
    EXPECT_EQ(bot.ThrowsMade(), 0);
    shield.transform().SetPosition({3, 8});
    EXPECT_TRUE(PlayUntilGone(field, bot, bug, 180));
    EXPECT_EQ(bot.ThrowsMade(), 1);
}

TEST(Autoplayer, TakesThePowerUpBugFirst) {
    EmptiedCampaign field;
    engine::Entity& near = field.AddBug({8, 4}, {0, 0});
    engine::Entity& hangry = field.AddBug({13, 6}, {0, 0}, true, "bug_Hangry");
    Autoplayer bot;
    EXPECT_TRUE(PlayUntilGone(field, bot, hangry, 180));
    EXPECT_EQ(bot.ThrowsMade(), 1);
    EXPECT_TRUE(PlayUntilGone(field, bot, near, 180));
}

TEST(Autoplayer, EatsTwoBugsWithOneThrowWhereItCan) {
    EmptiedCampaign field;
    engine::Entity& left = field.AddBug({8.55f, 6}, {0, 0});
    const engine::Ref<engine::Entity> right(&field.AddBug({9.45f, 6}, {0, 0}));
    Autoplayer bot;
    EXPECT_TRUE(PlayUntilGone(field, bot, left, 180));
    EXPECT_FALSE(right);
    EXPECT_EQ(bot.ThrowsMade(), 1);
    for (int i = 0; i < 60; ++i) {  // the tongue comes back: the throw is tallied
        bot.BeforeFrame(field.game().engine());
        field.game().StepFrames(1);
    }
    EXPECT_EQ(bot.Record().hits, 2);
    EXPECT_EQ(bot.Record().extraHits, 1);
}

struct BankVisit {
    const char* name;
    int stars;
    int stock;  // of each power-up
    int starsLeft;
    int stockLeft;  // of the three together
};

void PrintTo(const BankVisit& v, std::ostream* out) {
    *out << v.name;
}

class BankVisits : public ::testing::TestWithParam<BankVisit> {};

// Sixteen lone bugs and fifteen throws: no throw eats enough of them, so once it has held out
// a while the bot takes a power-up from the drawer, by its buttons.
TEST_P(BankVisits, TakesAPowerUpWhenSingleCatchesCannotWin) {
    const BankVisit& c = GetParam();
    EmptiedCampaign field;
    for (int i = 0; i < 16; ++i)
        field.AddBug({2.5f + 1.8f * static_cast<float>(i % 8), 4.5f + 2.5f * (i / 8)}, {0, 0});
    auto& save = *field.scene().FindObjectOfType<AccessSaveData>();
    save.AddStarBank(c.stars - save.GetStarBank());
    save.AddPowerUp_Hangry(c.stock);
    save.AddPowerUp_Swollen(c.stock);
    save.AddPowerUp_Freeze(c.stock);
    auto& powerUps = *field.scene().FindObjectOfType<PowerUpController>();
    ShotTuning tuning;
    tuning.bankPatience = 0.5f;
    Autoplayer bot(tuning);
    bool modeOn = false;
    for (int i = 0; i < 600 && !modeOn; ++i) {
        bot.BeforeFrame(field.game().engine());
        field.game().StepFrames(1);
        modeOn = powerUps.tongueSpeed != 1 || powerUps.Swollen != 1 || powerUps.bugSpeed != 1;
    }
    EXPECT_TRUE(modeOn);
    EXPECT_EQ(bot.Record().bankUses, 1);
    EXPECT_EQ(save.GetStarBank(), c.starsLeft);
    EXPECT_EQ(save.GetPowerUp_Hangry() + save.GetPowerUp_Swollen() + save.GetPowerUp_Freeze(),
              c.stockLeft);
    EXPECT_EQ(bot.ThrowsMade(), 0);
}

INSTANTIATE_TEST_SUITE_P(Banks, BankVisits,
                         ::testing::Values(BankVisit{"UsesAStockedOneFirst", 20, 1, 20, 2},
                                           BankVisit{"BuysTheOneItCanAfford", 3, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<BankVisit>& info) {
                             return info.param.name;
                         });

struct Weighing {
    const char* name;
    std::vector<engine::Vec2> bugs;  // steady
    int throwsLeft;
    float waited;  // seconds at rest without a throw
    int eaten;     // by the throw it plans, played in the game; 0: it plans none yet
};

void PrintTo(const Weighing& w, std::ostream* out) {
    *out << w.name;
}

class SweepOrSingle : public ::testing::TestWithParam<Weighing> {};

// A pair side by side can be eaten with one throw straight up; lone bugs only one at a time.
TEST_P(SweepOrSingle, ThrowsForMostBugsPerThrowTheLevelCanAfford) {
    const Weighing& c = GetParam();
    EmptiedCampaign field;
    std::vector<engine::Ref<engine::Entity>> bugs;
    for (const engine::Vec2& at : c.bugs) bugs.emplace_back(&field.AddBug(at, {0, 0}));
    FieldWatcher watcher;
    FieldView view;
    for (int i = 0; i < 40; ++i) {
        view = watcher.Look(field.scene());
        field.game().StepFrames(1);
    }
    view.throwsLeft = c.throwsLeft;
    ShotPlanner planner;
    const std::optional<engine::Vec2> touch = planner.Plan(view, c.waited);
    ASSERT_EQ(touch.has_value(), c.eaten > 0);
    if (!touch) return;
    field.game().TapAt(*touch);
    auto& tongue = *field.scene().FindObjectOfType<Tongue>();
    for (int i = 0; i < 120 && tongue.TongueState() != Tongue::ETongueState::still; ++i)
        field.game().StepFrames(1);
    int eaten = 0;
    for (const auto& bug : bugs) eaten += !bug;
    EXPECT_EQ(eaten, c.eaten);
}

const std::vector<engine::Vec2> kPairAndOne = {{8.55f, 6}, {9.45f, 6}, {4, 7}};
const std::vector<engine::Vec2> kThreeApart = {{4, 7}, {9, 5}, {14, 6}};

// Three hits to make: with two throws left it first holds out for a throw worth more than
// the level's one and a half a throw, then takes the best it has.
INSTANTIATE_TEST_SUITE_P(
    Fields, SweepOrSingle,
    ::testing::Values(Weighing{"PairWithThrowsToSpare", kPairAndOne, 10, 0, 2},
                      Weighing{"PairWithTooFewThrowsWaitsFirst", kPairAndOne, 2, 0, 0},
                      Weighing{"PairWithTooFewThrowsInTheEnd", kPairAndOne, 2, 30, 2},
                      Weighing{"LoneBugsWithThrowsToSpare", kThreeApart, 10, 0, 1},
                      Weighing{"LoneBugsWithTooFewThrowsWaitFirst", kThreeApart, 2, 0, 0},
                      Weighing{"LoneBugsWithTooFewThrowsSettleForOne", kThreeApart, 2, 60, 1}),
    [](const ::testing::TestParamInfo<Weighing>& info) { return info.param.name; });

TEST(Autoplayer, PressesTheButtonAPopupWaitsFor) {
    // A new player's level 1 opens with the bestiary card: touches count only once it is
    // closed, and the first throw comes after that.
    testsupport::HeadlessGame game(content::BuildSceneTable(), "Level_Campaign",
                                   testsupport::HeadlessOptions().Seed(2));
    auto* campaign = game.Find<GameManager_Campaign>();
    Autoplayer bot;
    for (int frame = 0; frame < 1200 && campaign->TongueAttempts() == 0; ++frame) {
        bot.BeforeFrame(game.engine());
        game.StepFrames(1);
    }
    EXPECT_FALSE(campaign->beastiaryPopupSlider->IsVisible());
    EXPECT_EQ(campaign->TongueAttempts(), 1);
    EXPECT_EQ(bot.ThrowsMade(), 1);
}

}  // namespace
}  // namespace snaptongue::app
