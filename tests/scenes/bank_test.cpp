// The power-up bank as a player meets it: the drawer of the campaign scene, its purchase panel
// and the failure popup, and the title menu's drawer with its explanations and the lifetime
// read-outs beside the lives.
#include "content/bank.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/uikit/ui_text.h"
#include "game/frog/power_up_controller.h"
#include "game/platform/save_file_system.h"
#include "game/progress/power_up_bank.h"
#include "game/progress/save_store.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/canvas_slider_toggle.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

using PowerUp = BankController::PowerUp;

// What the bank does with each power-up, as the player sees it.
struct PowerUpCase {
    // Pointers to members let one test body run for each power-up: stock picks the count in the
    // save record, and factor picks the value in PowerUpController that the power-up changes. That
    // factor is 1 while nothing runs.
    PowerUp powerUp;
    const char* useButton;
    const char* buyButton;
    const char* sound;
    int price;
    int SaveData::*stock;
    float PowerUpController::*factor;
    float on;  // the factor while the power-up runs
};
// The prices come from the content constants, so a price change needs no edit here. Freeze is the
// one that lowers its factor, to a tenth.
const PowerUpCase kPowerUps[] = {
    {PowerUp::Hangry, "BankHangry", "Buy Hangry", "bug_hangryfly", content::kHangryPrice,
     &SaveData::powerUp_Hangry, &PowerUpController::tongueSpeed, 3},
    {PowerUp::Swollen, "BankSwollen", "Buy Swollen", "bug_bumblebee", content::kSwollenPrice,
     &SaveData::powerUp_Swollen, &PowerUpController::Swollen, 2},
    {PowerUp::Freeze, "BankFreeze", "Buy Freeze", "bug_freezefly", content::kFreezePrice,
     &SaveData::powerUp_Freeze, &PowerUpController::bugSpeed, 0.1f},
};

class Bank : public MenuGame {
  protected:
    // Level 1 with its fly already met (no card in the way), the stocks and stars given.
    void OpenLevel(const PowerUpCase& c, int stock, int stars) {
        // Each step edits the save record before the test looks at the scene.
        Open("Level_Campaign", [&](AccessSaveData& s) {
            WonUpTo(0)(s);
            s.NeedBugTutorial(1);
            // The copy is taken after the calls above, because the whole record is written back; a
            // copy taken earlier would undo what they changed.
            SaveData d = s.GetSaveData();
            d.*c.stock = stock;
            d.starBank = stars;
            s.UpdateSaveData(d);
        });
    }
    // Looked up afresh on each call, because the tests tear a game down and open another within
    // one body.
    BankController& Controller() const { return *game->Find<BankController>(); }
    float Factor(const PowerUpCase& c) const { return game->Find<PowerUpController>()->*c.factor; }
    // The record as the file holds it.
    SaveData File() const {
        // Reads through a store of its own, so the checks see what reached the disk and not what
        // the running game holds in memory.
        PosixSaveFileSystem files;
        return SaveStore(game->dataDir().string(), files).Read().data;
    }
    void OpenDrawer() {
        Press("BankTab");
        // Leaves the drawer time to slide out before anything in it is pressed.
        game->StepSeconds(1);
    }
};

// Uses up a stock of one and then presses again with none left, for each power-up in turn.
TEST_F(Bank, AStockOfOneIsUsedOnceAndTheDrawerCloses) {
    for (const PowerUpCase& c : kPowerUps) {
        SCOPED_TRACE(c.useButton);
        OpenLevel(c, 1, 0);
        OpenDrawer();
        ASSERT_TRUE(Controller().directActivateCanvas->canvasOut);
        Press(c.useButton);
        EXPECT_EQ(game->SoundCount(c.sound), 1);
        EXPECT_EQ(File().*c.stock, 0);
        EXPECT_FLOAT_EQ(Factor(c), c.on);
        EXPECT_FALSE(Controller().directActivateCanvas->canvasOut);
        // The count is refreshed a little later than the stock changes, so the text is read after
        // a short wait.
        game->StepSeconds(0.1);
        const engine::UIText* shown[] = {Controller().hangryBankCount.get(),
                                         Controller().SwollenBankCount.get(),
                                         Controller().bugFreezeBankCount.get()};
        // The enum value serves as the index, so the array above must list the counts in the order
        // of PowerUp.
        EXPECT_EQ(shown[static_cast<int>(c.powerUp)]->text, "0");

        // With none left a press does nothing: no sound, the drawer stays open.
        OpenDrawer();
        Press(c.useButton);
        // The count runs over the whole game, so a total still at 1 means that the second press
        // made no sound.
        EXPECT_EQ(game->SoundCount(c.sound), 1);
        EXPECT_EQ(File().*c.stock, 0);
        EXPECT_TRUE(Controller().directActivateCanvas->canvasOut);
        // Ends this game by hand so that the next power-up starts a new one. GoogleTest calls
        // TearDown once more after the body, so it must stand being called twice.
        TearDown();
    }
}

// Tries both sides of the limit: exactly the price, which must leave 0 stars, and one star less,
// which must leave the stars untouched.
TEST_F(Bank, StarsAtThePriceBuyAndOneShortShowsTheFailure) {
    for (const PowerUpCase& c : kPowerUps) {
        for (const int stars : {c.price, c.price - 1}) {
            SCOPED_TRACE(std::string(c.buyButton) + " with " + std::to_string(stars) + " stars");
            const bool enough = stars >= c.price;
            OpenLevel(c, 0, stars);
            EXPECT_EQ(Controller().PriceOf(c.powerUp), c.price);
            OpenDrawer();
            Press("BankBuy");
            game->StepSeconds(1);
            EXPECT_EQ(Controller().starBankCount->text, std::to_string(stars));
            Press(c.buyButton);
            EXPECT_EQ(File().starBank, enough ? 0 : stars);
            EXPECT_EQ(File().*c.stock, 0);  // a purchase is used at once, never stocked
            EXPECT_FLOAT_EQ(Factor(c), enough ? c.on : 1);
            EXPECT_EQ(Message(), enough ? "" : "Oh no, redemption failed");
            // A purchase is silent, unlike the use of a stocked power-up in the test above.
            EXPECT_EQ(game->SoundCount(c.sound), 0);
            game->StepSeconds(0.2);
            // The panel goes away after a purchase but stays up after a failure.
            EXPECT_EQ(Controller().purchaseStarCanvas->IsVisible(), !enough);
            TearDown();
        }
    }
}

TEST_F(Bank, TheBankClosesForTheResultAndCannotBeOpenedAgain) {
    // Two in stock, so an empty bank cannot be the reason that the drawer stays shut later.
    OpenLevel(kPowerUps[0], 2, 0);
    OpenDrawer();
    Press("BankBuy");
    game->StepSeconds(1);
    Controller().CloseForTheEnd();
    game->StepSeconds(0.2);
    EXPECT_FALSE(Controller().directActivateCanvas->canvasOut);
    EXPECT_FALSE(Controller().purchaseStarCanvas->IsVisible());
    // The tab that opened the drawer before must now do nothing.
    Press("BankTab");
    EXPECT_FALSE(Controller().directActivateCanvas->canvasOut);
}

class TitleBank : public MenuGame {
  protected:
    void SetUp() override {
        MenuGame::SetUp();
        // A locale that groups no digits: the read-out falls back to a comma every three.
        setenv("LC_ALL", "C", 1);
    }
    void TearDown() override {
        MenuGame::TearDown();
        unsetenv("LC_ALL");
    }
};

TEST_F(TitleBank, OpensByItselfShowsTheStocksAndExplainsEachPowerUp) {
    Open("Start", [](AccessSaveData& s) {
        // Three different counts, so a read-out wired to the wrong power-up would show. Adding 0
        // checks that an empty stock reads "0" and not blank.
        s.AddPowerUp_Hangry(2);
        s.AddPowerUp_Swollen(0);
        s.AddPowerUp_Freeze(7);
    });
    auto& bank = *game->Find<BankControllerStartScreen>();
    EXPECT_FALSE(bank.directActivateCanvas->canvasOut);
    // Nothing is pressed here: the drawer starts closed and comes out on its own within this time.
    game->StepSeconds(0.3);
    EXPECT_TRUE(bank.directActivateCanvas->canvasOut);
    EXPECT_EQ(bank.hangryBankCount->text, "2");
    EXPECT_EQ(bank.SwollenBankCount->text, "0");
    EXPECT_EQ(bank.bugFreezeBankCount->text, "7");
    game->StepSeconds(1);

    const struct {
        const char* row;
        const char* header;
        const char* details;
    } rows[] = {
        {"BankHangry", "Hangry Mode", "Increased Tongue Speed. Quick to Shoot, quick to recoil."},
        {"BankSwollen", "Swollen Tongue Mode",
         "Enlarged Tongue Size. Catch more bugs with each sling of the tongue."},
        {"BankFreeze", "Freeze Bug Mode", "Bugs are frozen in place. Makes for an easy meal."},
    };
    // Each popup is dismissed before the next row is pressed; an empty message means that no popup
    // is left.
    for (const auto& r : rows) {
        Press(r.row);
        EXPECT_EQ(Message(), r.header);
        EXPECT_EQ(game->Find<NotificationPopup>()->notificationText->text, r.details);
        Press("NotificationOK");
        EXPECT_EQ(Message(), "");
    }
}

// Stops the read-out, changes the stock behind it and checks that the old text stays until
// updating starts again.
TEST_F(TitleBank, TheReadOutPausesWhileARewardShowsAndGoesOnAfter) {
    Open("Start");
    auto& bank = *game->Find<BankControllerStartScreen>();
    game->StepSeconds(0.2);
    bank.StopUpdatingValues();
    Save().AddPowerUp_Swollen(4);
    game->StepSeconds(0.5);
    EXPECT_EQ(bank.SwollenBankCount->text, "0");
    bank.StartUpdatingValues();
    // No time is stepped after the restart, so the new count has to be shown by the call itself.
    EXPECT_EQ(bank.SwollenBankCount->text, "4");
    bank.StartUpdatingValues();  // a second start replaces the first: one routine runs on
    game->StepSeconds(0.5);
    EXPECT_EQ(bank.SwollenBankCount->text, "4");
}

// Of the 3 + 2 + 1 stars given, the 3 of level 0 are left out, which makes 3. The kill counts 999
// and 1000 sit on either side of the first comma.
TEST_F(TitleBank, LifetimeStarsLeaveOutTheTutorialAndKillsAreGrouped) {
    const struct {
        int kills;
        const char* shown;
    } cases[] = {{1234567, "1,234,567"}, {0, "0"}, {999, "999"}, {1000, "1,000"}};
    for (const auto& c : cases) {
        Open("Start", [&](AccessSaveData& s) {
            s.SetStars(0, 3);  // the campaign tutorial
            s.SetStars(1, 2);
            s.SetStars(2, 1);
            s.IncrementBugKills(c.kills);
        });
        EXPECT_EQ(game->FindEntity("LifetimeStars")->GetComponent<engine::UIText>()->text, "3");
        EXPECT_EQ(game->FindEntity("LifetimeKills")->GetComponent<engine::UIText>()->text, c.shown);
        // Each case needs a fresh save, since the kills are added to what the record already
        // holds.
        TearDown();
    }
}

}  // namespace
}  // namespace snaptongue::testing
