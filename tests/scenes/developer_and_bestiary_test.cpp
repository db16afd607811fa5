// The developer's jump to a level, and the bestiary screen's shelf of the bugs met.
#include <gtest/gtest.h>

#include <string>

#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_input_field.h"
#include "engine/uikit/ui_text.h"
#include "game/scenes/bestiary_shelf.h"
#include "game/scenes/jump_to_level.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/popup_beastiary.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

// Tests call Open first, because Tool() builds on whichever scene is running and the game pointer
// is null until then.
class DeveloperJump : public MenuGame {
  protected:
    // The tool as a developer build's title carries it, on the title of any build.
    JumpToLevel& Tool() {
        // Each call adds another JumpBox with its own input field, so the loop over bad texts gets
        // a fresh tool every time round.
        auto& box = game->scene().CreateEntity("JumpBox");
        auto& jump = box.AddComponent<JumpToLevel>();
        jump.levelManager = game->Find<LevelManager>();
        jump.accessSaveData = &Save();
        jump.inputfield = &box.AddComponent<engine::UIInputField>();
        return jump;
    }
};

// The set-up gives levels 0 to 3 one star each. The jump to 42 must then leave three stars on 41,
// the level just before it, and none on 42 itself.
TEST_F(DeveloperJump, AWholeNumberPlaysThatLevelWithEveryOneBeforeItWon) {
    Open("Start", WonUpTo(3, 1));
    JumpToLevel& jump = Tool();
    jump.inputfield->text = "42";
    jump.GoToLevel();
    game->StepFrames(1);
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 42);
    EXPECT_EQ(Save().GetStars(41), 3);
    // Level 2 started with one star, so a three here shows that the jump raises levels already won
    // as well as filling in unplayed ones.
    EXPECT_EQ(Save().GetStars(2), 3);
    EXPECT_EQ(Save().GetStars(42), 0);
    EXPECT_TRUE(Save().NeedBiomeTransition(0));
}

// Level 30 ends no biome: "next" goes on to 31 and asks no biome's transition, so every one is
// still to be seen.
TEST_F(DeveloperJump, NextFromAMidBiomeLevelLeavesTheTransitionsToCome) {
    Open("Start");
    JumpToLevel& jump = Tool();
    jump.inputfield->text = "30";
    jump.GoToLevel();
    game->StepFrames(2);  // the level has started
    ASSERT_EQ(Save().GetCurrentLevel(), 30);
    game->Find<LevelLifeController>()->LevelSelectButtonPress(std::string("next"));
    game->StepFrames(1);
    EXPECT_EQ(LastLoad(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 31);
    // The flags are read straight from the shared copy, so the check does not go through a Need
    // call of the save service.
    for (int flag = 0; flag < 4; ++flag)
        EXPECT_TRUE(AccessSaveData::SharedCopy().showBiomeTransition[flag]) << flag;
}

TEST_F(DeveloperJump, TextThatIsNoWholeNumberDoesNothing) {
    Open("Start", WonUpTo(3, 1));
    // In order: nothing, letters, digits with a letter behind, a leading space, a number too large
    // for a 32-bit int, a plus sign and a decimal point. Each must be refused whole, so "12a" must
    // not play level 12.
    for (const char* text : {"", "abc", "12a", " 5", "99999999999", "+7", "4.5"}) {
        JumpToLevel& jump = Tool();
        jump.inputfield->text = text;
        jump.GoToLevel();
        game->StepFrames(1);
        EXPECT_EQ(Screen(), "Start") << text;
        EXPECT_EQ(Save().GetCurrentLevel(), 1) << text;
        // Level 2 keeps its one star from the set-up, which a jump would have raised to three.
        EXPECT_EQ(Save().GetStars(2), 1) << text;
    }
}

class Bestiary : public MenuGame {
  protected:
    // Cards are counted from 1 and slots from 0, so card 18 is slots[17]. The card number is not
    // range-checked here.
    const BestiaryShelf::Slot& Slot(int card) const {
        return game->Find<BestiaryShelf>()->slots[card - 1];
    }
};

TEST_F(Bestiary, MetKindsShowTheirNamesAndCardsTheOthersAreDarkShapes) {
    // NeedBugTutorial is called for its side effect, which marks a bug as met, and its answer is
    // dropped. The dragonfly gets no such call and counts as met through the stars of level 10
    // alone.
    Open("Trophy", [](AccessSaveData& s) {
        s.NeedBugTutorial(1);  // the fly's card was shown
        s.NeedBugTutorial(8);  // the clown moth's
        s.SetStars(10, 2);     // the dragonfly's level won
    });
    game->StepFrames(1);
    struct Case {
        int card;
        const char* name;
    };
    for (const Case c : {Case{1, "Fly"}, Case{18, "Clown Moth"}, Case{7, "Dragonfly"},
                         Case{2, "???"}, Case{14, "???"}}) {
        EXPECT_EQ(Slot(c.card).name->text, c.name) << c.card;
        EXPECT_EQ(Slot(c.card).button->interactable, std::string(c.name) != "???") << c.card;
    }
    EXPECT_EQ(game->FindEntity("ShelfTally")->GetComponent<engine::UIText>()->text,
              "3 of 20 bugs met");

    Press("Shelf 18");
    game->StepSeconds(1.2);
    const auto* card = game->Find<Popup_Beastiary>();
    EXPECT_TRUE(card->canvasSlider->IsVisible());
    // BugNum counts from 0, so shelf card 18 reads 17.
    EXPECT_EQ(card->BugNum(), 17);
    EXPECT_FALSE(game->FindEntity("BeastiaryRibbon")->ActiveInHierarchy())
        << "no \"New bug!\" on a card from the shelf";
    Press("BeastiaryOK");
    Press("Shelf 2");  // not met: nothing opens
    game->StepSeconds(0.3);
    // This one check covers both presses: the OK must have closed card 18, and the unmet card 2
    // must not have opened another.
    EXPECT_FALSE(card->canvasSlider->IsVisible());
}

}  // namespace
}  // namespace snaptongue::testing
