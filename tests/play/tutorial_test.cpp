// The three tutorials as a player meets them: the start popup, the finger and its hint, the
// throws that count or not, the count that starts over, and the win that marks them done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/autoplay/autoplayer.h"
#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager_tutorial.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

constexpr const char* kCampaignTutorial = "Level_Campaign_Tutorial";
constexpr const char* kThrowTutorial = "Level_Hangry_Tutorial Throw";
constexpr const char* kTapTutorial = "Level_Hangry_Tutorial Tap";

// Game() and TheTongue() look their object up again on each call, so they follow a newly opened
// scene. They dereference the result without a check, so a scene that holds the object must be
// loaded.
class Tutorial : public MenuGame {
  protected:
    GameManager_Tutorial& Game() const { return *game->Find<GameManager_Tutorial>(); }
    std::string Hint() const { return Game().tutorialText->text; }
    bool FingerShown() const { return Game().fingerPointer->enabled; }
    Tongue& TheTongue() const { return *game->Find<Tongue>(); }
    // A throw into the aiming box, to the far left, then back at rest.
    void ThrowLeft() {
        // Frames pass after the press and after the release, so the tongue can leave its rest
        // before the loop looks at it. Polled straight after the release, it could still count as
        // recoiled and end the wait at once.
        game->PressAtWorld({2, 2.5f});
        game->StepFrames(2);
        game->Release();
        game->StepFrames(2);
        while (!TheTongue().IsTongueRecoiled()) game->StepFrames(1);
        // One frame more lets the game react to the tongue's return before a caller reads the
        // count.
        game->StepFrames(1);
    }
    // The autoplayer plays on until the tutorial is won (or gives up after a minute).
    void PlayToTheWin() {
        app::Autoplayer bot;
        // Running out of frames is silent: 3600 frames are a minute at 60 a second, and a caller
        // has to check State() itself to tell a win from a timeout.
        for (int frame = 0; frame < 3600; ++frame) {
            if (Game().State() == GameManager_Tutorial::PlayState::won) return;
            // The bot acts before the frame is stepped, so that frame already sees its input.
            bot.BeforeFrame(game->engine());
            game->StepFrames(1);
        }
    }
};

TEST_F(Tutorial, BeforeItsStartButtonTouchesDoNothingAndTheHintStaysEmpty) {
    Open(kCampaignTutorial);
    // A full second is longer than the finger's half-second delay, so a hidden finger here means
    // the start button holds it back, not the delay.
    game->StepSeconds(1);
    ThrowLeft();
    EXPECT_EQ(Game().State(), GameManager_Tutorial::PlayState::waiting);
    EXPECT_EQ(Game().TongueAttempts(), 0);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(FingerShown());
}

TEST_F(Tutorial, TheFingerShowsHowToAimAfterHalfASecondAndHidesAtATouch) {
    Open(kThrowTutorial);
    Press("TutorialStart");
    game->StepSeconds(0.1);  // the popup goes; until then the finger waits too
    game->StepSeconds(0.45);
    // By now 0.55 s have passed since the press. A delay counted from the press would be over, so
    // this shows that it runs from the popup's going.
    EXPECT_FALSE(FingerShown());
    game->StepSeconds(0.1);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Hint(), "Move your finger across the nose to aim");
    // The finger swings, and the arrow follows it.
    const float before = Game().angleArrow->transform().Rotation();
    game->StepSeconds(0.3);
    EXPECT_NE(Game().angleArrow->transform().Rotation(), before);

    game->PressAtWorld({12, 3});
    game->StepFrames(2);
    EXPECT_EQ(Hint(), "Release to throw!");
    EXPECT_FALSE(FingerShown());
    game->Release();
    // The release starts the half second anew: at 0.45 s the finger is still hidden, at 0.55 s it
    // is back.
    game->StepSeconds(0.45);
    EXPECT_FALSE(FingerShown());
    game->StepSeconds(0.1);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Game().TongueAttempts(), 1);
}

// Left alone for five minutes, the finger keeps swinging along the same arch: between -150 and
// 150 across, and never lower than one half swing below its start.
TEST_F(Tutorial, TheFingerKeepsToItsArchHoweverLongItSwings) {
    Open(kTapTutorial);
    Press("TutorialStart");
    game->StepSeconds(0.7);
    ASSERT_TRUE(FingerShown());
    const auto* finger = Game().fingerPointer->GetComponent<engine::RectTransform>();
    const engine::Vec2 start = finger->anchoredPosition;
    float lowest = start.y;
    float highest = start.y;
    for (int frame = 0; frame < 5 * 60 * 60; ++frame) {
        game->StepFrames(1);
        const engine::Vec2 p = finger->anchoredPosition;
        ASSERT_GE(p.x, -GameManager_Tutorial::kPointerSwing) << frame;
        ASSERT_LE(p.x, GameManager_Tutorial::kPointerSwing) << frame;
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_TRUE(FingerShown());
    EXPECT_GE(lowest, start.y - GameManager_Tutorial::kPointerSwing / 2 - 1);
    EXPECT_LE(highest, start.y + GameManager_Tutorial::kPointerSwing / 2 + 1);
}

TEST_F(Tutorial, TheTapTutorialHidesTheArrowAndDoesNotCountTaps) {
    Open(kTapTutorial);
    Press("TutorialStart");
    game->StepSeconds(0.7);
    EXPECT_FALSE(Game().angleArrow->enabled);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Hint(), "Tap Anywhere");
    game->TapAtWorld({5, 7});
    game->StepFrames(1);
    // The tongue did move, so the zero below means that the throw was not counted, not that there
    // was none.
    EXPECT_NE(TheTongue().TongueState(), Tongue::ETongueState::still);
    EXPECT_EQ(Game().TongueAttempts(), 0);
    EXPECT_EQ(Hint(), "Tap Anywhere");
    EXPECT_TRUE(FingerShown());
    EXPECT_FALSE(Save().GetClickMethod());
}

TEST_F(Tutorial, ElevenMissedThrowsStartTheCountOver) {
    Open(kCampaignTutorial);
    Press("TutorialStart");
    game->StepSeconds(0.2);
    // The fly flies off: every throw misses.
    for (Bug* bug : game->scene().FindObjectsOfType<Bug>()) bug->Destroy(bug->entity());
    // Ten misses are still counted one by one; the eleventh brings the count to 0, not to 11 or 1.
    for (int i = 1; i <= 10; ++i) ThrowLeft();
    EXPECT_EQ(Game().TongueAttempts(), 10);
    ThrowLeft();
    EXPECT_EQ(Game().TongueAttempts(), 0);
    EXPECT_EQ(Game().State(), GameManager_Tutorial::PlayState::playing);
    game->StepSeconds(0.2);
    // With the count at 0 the corner shows 11, the number of misses that leads to the next
    // restart.
    EXPECT_EQ(Game().leftCornerText->text, "11");
}

TEST_F(Tutorial, TheFirstWinPaysThreeStarsIntoTheBankAndMarksOnlyItsOwnTutorial) {
    struct Case {
        const char* scene;
        // One flag is true in each row, so a win that marks another tutorial as well fails the
        // case.
        bool campaign, tap, throwDone;
        const char* next;
    };
    const Case cases[] = {{kCampaignTutorial, true, false, false, "Level_Campaign"},
                          {kThrowTutorial, false, false, true, "Level_Hangry"},
                          {kTapTutorial, false, true, false, "Level_Hangry"}};
    for (const Case& c : cases) {
        Open(c.scene);
        PlayToTheWin();
        // An assertion, because the checks below mean nothing if the bot ran out of time.
        ASSERT_EQ(Game().State(), GameManager_Tutorial::PlayState::won) << c.scene;
        EXPECT_EQ(Save().GetStars(0), 3) << c.scene;
        EXPECT_EQ(Save().GetStarBank(), 3) << c.scene;
        EXPECT_EQ(Save().GetTutorialComplete_Campaign(), c.campaign) << c.scene;
        EXPECT_EQ(Save().GetTutorialComplete_Timer_Tap(), c.tap) << c.scene;
        EXPECT_EQ(Save().GetTutorialComplete_Timer_Throw(), c.throwDone) << c.scene;
        game->StepSeconds(1.5);  // the panel drops in
        EXPECT_EQ(game->FindEntity("WinLoseText")->GetComponent<engine::UIText>()->text,
                  "You Are Ready!");
        Press("NextButton");
        EXPECT_EQ(Screen(), c.next) << c.scene;
        // Ends this case's game so that the next Open starts from a fresh save: the bank must read
        // 3 each time, not 3, 6 and 9. The framework calls TearDown again after the test body, so
        // it has to bear a second call.
        TearDown();
    }
}

TEST_F(Tutorial, ALaterWinPaysNothingMore) {
    // Sets the save up as an earlier win would leave it, with slot 0 already at three stars. The
    // bank of 5 differs from the prize of 3, so a second payment would show as 8.
    Open(kThrowTutorial, [](AccessSaveData& s) {
        s.SetStars(0, 3);
        s.AddStarBank(5);
    });
    PlayToTheWin();
    ASSERT_EQ(Game().State(), GameManager_Tutorial::PlayState::won);
    EXPECT_EQ(Save().GetStarBank(), 5);
    EXPECT_EQ(Save().GetStars(0), 3);
}

// A hand-edited file's negative stars count as none, as in the campaign: the bank gets 3, not 8.
TEST_F(Tutorial, NegativeSavedStarsPayNoMoreThanThree) {
    Open(kCampaignTutorial, [](AccessSaveData& s) { s.SetStars(0, -5); });
    PlayToTheWin();
    ASSERT_EQ(Game().State(), GameManager_Tutorial::PlayState::won);
    EXPECT_EQ(Save().GetStarBank(), 3);
    EXPECT_EQ(Save().GetStars(0), 3);
}

}  // namespace
}  // namespace snaptongue::testing
