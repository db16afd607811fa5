// The end of a level reads clearly: the result panel stays in full view and every one of its
// buttons can be pressed where it is seen, while the popups that come with the end (the power-up
// hint after a loss, an achievement after a win) stand beside it one at a time. At every shape
// of window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_system.h"
#include "game/bugs/bug.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/life_loss_notice.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_turns.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

// The parameter of the suite, in pixels.
struct WindowShape {
    int width, height;
};
// GoogleTest finds this by argument lookup and uses it to print the parameter in failure messages,
// where it would otherwise dump the raw bytes.
void PrintTo(const WindowShape& w, std::ostream* out) {
    *out << w.width << " x " << w.height;
}

// Every TEST_P runs once for each window shape. The shape takes effect only if the test passes
// Shape() to Open, as the default options know nothing of the parameter.
class PopupStacking : public MenuGame, public ::testing::WithParamInterface<WindowShape> {
  protected:
    testsupport::HeadlessOptions Shape() const {
        return testsupport::HeadlessOptions().Screen(GetParam().width, GetParam().height);
    }
    // Level 1 with its fly met already, so no card comes in.
    void OpenLevelOne() {
        Open(
            "Level_Campaign",
            [](AccessSaveData& s) {
                // WonUpTo returns a function, which is called on the spot. With 0 as the last
                // level it completes the tutorial and gives stars to level 0 alone, so level 1 is
                // still unplayed.
                WonUpTo(0)(s);
                s.NeedBugTutorial(1);
            },
            Shape());
    }

    // A missing entity is reported and gives an empty rectangle, because ASSERT macros cannot be
    // used in a function that returns a value.
    engine::Rect RectOf(const std::string& entity) const {
        const engine::Entity* e = game->FindEntity(entity);
        EXPECT_NE(e, nullptr) << entity;
        return e ? e->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
    }
    // On the screen, and what a press at its centre lands on.
    void ExpectPressable(const std::string& button) const {
        const engine::Rect r = RectOf(button);
        const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        const engine::Vec2 screen = game->engine().ScreenSize();
        EXPECT_TRUE(engine::Rect({0, 0, screen.x, screen.y}).Contains(centre)) << button;
        // Asks the UI system what lies on top at that point. A popup covering the button would be
        // returned in its place, so the comparison fails even when the button itself is on the
        // screen and enabled.
        const engine::Component* target = engine::UiSystem::TopmostTargetAt(game->scene(), centre);
        EXPECT_EQ(target, game->FindEntity(button)->GetComponent<engine::UIButton>()) << button;
    }
    std::string Text(const std::string& entity) const {
        const engine::Entity* e = game->FindEntity(entity);
        EXPECT_NE(e, nullptr) << entity;
        return e ? e->GetComponent<engine::UIText>()->text : std::string();
    }
    void ExpectApart(const std::string& a, const std::string& b) const {
        const engine::Rect ra = RectOf(a);
        const engine::Rect rb = RectOf(b);
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        // Touching edges count as apart: a panel from x 0 to 100 and another starting at 100 pass.
        const bool apart = ra.x + ra.width <= rb.x || rb.x + rb.width <= ra.x ||
                           ra.y + ra.height <= rb.y || rb.y + rb.height <= ra.y;
        EXPECT_TRUE(apart) << a << " and " << b << " overlap";
    }
    void ExpectResultInFullView(const std::vector<std::string>& buttons) const {
        for (const std::string& b : buttons) ExpectPressable(b);
    }
    // Frame after frame, the buttons stay where the player sees them: a press meant for one
    // never lands beside it.
    void ExpectStandingStill(const std::vector<std::string>& buttons, double seconds) {
        // The places are taken once at the start and every frame is compared with them, so a slow
        // drift is caught as well as a jump.
        std::vector<engine::Rect> at;
        for (const std::string& b : buttons) at.push_back(RectOf(b));
        // Counts 60 frames to the second, so 2 seconds are 120 checks.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game->StepFrames(1);
            for (size_t i = 0; i < buttons.size(); ++i) {
                const engine::Rect now = RectOf(buttons[i]);
                // The floats are compared exactly, so a shift by a fraction of a pixel fails. The
                // ASSERT leaves this helper at the first moved frame, but the calling test goes
                // on.
                ASSERT_TRUE(now.x == at[i].x && now.y == at[i].y && now.width == at[i].width)
                    << buttons[i] << " moved at frame " << frame;
            }
        }
    }

    // The bugs kept far out of the tongue's reach while it misses.
    void KeepBugsAway() {
        // Puts every bug on one spot in the world, far from the point (9, 3) that MissAThrow aims
        // at.
        for (Bug* bug : game->scene().FindObjectsOfType<Bug>())
            bug->GetComponent<engine::RigidBody>()->SetPosition({0.5f, 9.8f});
    }
    // The bugs are put back before every frame, since they would otherwise move on their own
    // between steps. A call with 1.0 / 60 steps exactly one frame.
    void StepAway(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            KeepBugsAway();
            game->StepFrames(1);
        }
    }
    // Throws once and waits until the tongue is back, so that the next call starts from rest.
    // Press and release each get a frame of their own for the game to see them. The wait ends
    // after 600 frames, ten seconds, even if the tongue has not returned.
    void MissAThrow() {
        auto* tongue = game->Find<Tongue>();
        game->PressAtWorld({9, 3});
        StepAway(1.0 / 60);
        game->Release();
        StepAway(1.0 / 60);
        for (int i = 0; i < 600 && !tongue->IsTongueRecoiled(); ++i) StepAway(1.0 / 60);
    }
    // Hands the tongue's collider straight to each bug's trigger handler, so the bugs are eaten
    // without a throw or any aiming. Bugs of type Bug_Lighting are left out.
    void EatAllBugs() {
        auto* tongue = game->Find<Tongue>()->GetComponent<engine::PolygonCollider>();
        for (Bug* bug : game->scene().FindObjectsOfType<Bug>())
            if (!dynamic_cast<Bug_Lighting*>(bug)) bug->OnTriggerEnter(*tongue);
    }
};

TEST_P(PopupStacking, ALossKeepsItsResultInViewBesideThePowerUpHint) {
    OpenLevelOne();
    game->StepSeconds(0.5);
    // The loop below throws until the manager reports the loss, so the test does not depend on how
    // many turns the level allows.
    auto* campaign = game->Find<GameManager_Campaign>();
    while (campaign->State() != GameManager_Campaign::PlayState::lost) MissAThrow();
    EXPECT_FALSE(campaign->angleArrow->enabled);  // the aim arrow goes with the end
    // The life goes on the panel: the count drops, and the next life is announced.
    game->StepFrames(2);
    // Two frames after the loss the panel still shows the old count. The drop to 2 is seen only
    // after the wait below, which also gives the hint time to come in.
    EXPECT_EQ(Text("LifeLossCount"), "3");
    ExpectApart("LifeLossDetails", "ReplayButton");
    game->StepSeconds(2.5);
    EXPECT_EQ(Text("LifeLossCount"), "2");
    EXPECT_EQ(Text("LifeLossDetails"), "-1 life. Next in 30:00");
    ASSERT_EQ(Message(), "Try using a Power Up");
    ExpectResultInFullView({"MenuButton", "ReplayButton", "NextButton"});
    ExpectPressable("NotificationOK");
    ExpectApart("LevelCompletePanel", "NotificationPanel");
    Press("NotificationOK");
    // Follows the press at once, so the frames in which the hint goes away are covered: the result
    // panel must not shift when the space beside it is freed.
    ExpectStandingStill({"MenuButton", "ReplayButton", "NextButton"}, 2);
    Press("ReplayButton");
    EXPECT_EQ(Screen(), "Level_Campaign");
    // Three lives less the one lost. Replay itself must not take another.
    EXPECT_EQ(Save().GetLifeCountRegular(), 2);
}

TEST_P(PopupStacking, AWinKeepsItsResultInViewBesideTheAchievement) {
    OpenLevelOne();
    game->StepSeconds(0.5);
    // Eating everything wins the level without a throw, and the two seconds after it let the
    // result and the achievement come in.
    EatAllBugs();
    game->StepSeconds(2);
    auto* achievement = game->Find<AchievementUpdater>();
    ASSERT_TRUE(achievement->canvasSlider->IsVisible());
    EXPECT_EQ(achievement->achievementName->text, "Having a Fly Time");
    ExpectResultInFullView({"MenuButton", "ReplayButton", "NextButton"});
    EXPECT_FALSE(game->Find<LifeLossNotice>()->Shown()) << "a win takes no life";
    ExpectPressable("AchievementCollect");
    ExpectApart("LevelCompletePanel", "AchievementFrame");

    Press("AchievementCollect");
    // These 120 frames start right after the press and so include the achievement's way out, which
    // must be over when they end.
    ExpectStandingStill({"MenuButton", "ReplayButton", "NextButton"}, 2);
    EXPECT_FALSE(achievement->canvasSlider->IsVisible());
    ExpectResultInFullView({"MenuButton", "ReplayButton", "NextButton"});
    Press("NextButton");
    EXPECT_EQ(Screen(), "Level_Campaign");
    EXPECT_EQ(Save().GetCurrentLevel(), 2);
}

TEST_P(PopupStacking, ATimerGameWaitsForItsCardsThenItsHintStandsBesideTheResult) {
    // A first game: the regular and gold bugs' cards come in, and the clock waits for them.
    Open("Level_Hangry", {}, Shape());
    game->StepSeconds(1);
    const auto* card = game->Find<Popup_Beastiary>()->canvasSlider.get();
    ASSERT_TRUE(card->IsVisible());
    ExpectPressable("BeastiaryOK");
    // Longer than a whole game lasts, as the same wait further down shows by ending one. Still
    // playing after it means that the clock stands while a card is up.
    game->StepSeconds(16);
    ASSERT_EQ(game->Find<GameManager_Hangry>()->State(), GameManager_Hangry::PlayState::playing);
    // Closes up to two cards, one after the other, and stops early if none is left. The pause
    // after each press lets the card go and the next one arrive.
    for (int i = 0; i < 2 && card->IsVisible(); ++i) {
        Press("BeastiaryOK");
        game->StepSeconds(1.5);
    }
    ASSERT_FALSE(card->IsVisible());
    game->StepSeconds(16);
    // With the cards gone the same 16 seconds are enough to end the game.
    ASSERT_NE(game->Find<GameManager_Hangry>()->State(), GameManager_Hangry::PlayState::playing);
    game->StepSeconds(1.5);
    EXPECT_EQ(Text("LifeLossDetails"), "-1 life. Next in 30:00") << "no new best costs a life";
    ASSERT_EQ(Message(), "Try using a Power Up");
    ExpectResultInFullView({"MenuButton", "ReplayButton"});
    ExpectPressable("NotificationOK");
    ExpectApart("LevelCompletePanel", "NotificationPanel");
    Press("NotificationOK");
    Press("ReplayButton");
    EXPECT_EQ(Screen(), "Level_Hangry");
}

TEST_P(PopupStacking, ATimerGameAnnouncesItsAchievementBesideTheResultAndItFliesOff) {
    Open(
        "Level_Hangry",
        [](AccessSaveData& s) {
            // Each call marks one flag as met, here 0 to 14, so the clock starts without waiting
            // for a card.
            for (int flag = 0; flag < 15; ++flag) s.NeedBugTutorial(flag);  // no cards
            // Exactly 1000 is not enough yet. The three bugs eaten below make it 1003, and the
            // achievement comes when the game's kills are added at its end.
            s.IncrementBugKills(1000);
        },
        Shape());
    game->StepSeconds(0.5);
    EatAllBugs();  // three, and the lifetime kills pass 1000 when the game ends
    // Long enough for the game to run out and for the achievement to come in after it.
    game->StepSeconds(19);
    auto* achievement = game->Find<AchievementUpdater>();
    ASSERT_TRUE(achievement->canvasSlider->IsVisible());
    EXPECT_EQ(achievement->achievementName->text, "Crowd Funding");
    ExpectResultInFullView({"MenuButton", "ReplayButton"});
    ExpectPressable("AchievementCollect");
    ExpectApart("LevelCompletePanel", "AchievementFrame");
    // Checked before Collect is pressed, so the reward does not depend on the press.
    EXPECT_EQ(Save().GetPowerUp_Hangry(), 1);  // paid when awarded

    Press("AchievementCollect");
    game->StepSeconds(0.5);
    // Half a second after the press the popup must still be up, and two seconds after it must be
    // gone.
    EXPECT_TRUE(achievement->canvasSlider->IsVisible());  // the icon still flies
    game->StepSeconds(1.5);
    EXPECT_FALSE(achievement->canvasSlider->IsVisible());
    ExpectResultInFullView({"MenuButton", "ReplayButton"});
}

// Two sizes each of 16:9 and 4:3 and one very wide window, so both the shape and the scale of the
// layout vary. The four tests above run in each, which makes 20 runs.
INSTANTIATE_TEST_SUITE_P(Windows, PopupStacking,
                         ::testing::Values(WindowShape{1280, 720}, WindowShape{1024, 768},
                                           WindowShape{2560, 1080}, WindowShape{640, 360},
                                           WindowShape{800, 600}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so this gives 1280x720 and not the spaced form that PrintTo
                             // writes.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace snaptongue::testing
