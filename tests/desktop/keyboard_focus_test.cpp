// The keyboard and pad: the focus moves between the buttons a click could reach and shows only
// while the keys are in use; Enter or Action clicks the focused button through the pointer; in
// play the keys aim instead, inside the active input method's valid area, and Space throws
// through the same rules as a press and release of the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_system.h"
#include "game/frog/key_aim.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager_campaign.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

using engine::Key;

class KeyboardFocus : public MenuGame {
  protected:
    std::string Focused() const {
        const engine::UIButton* b = game->engine().ui().FocusedButton();
        return b ? b->entity().name : std::string();
    }
    void Key(engine::Key key, int frames = 1) {
        game->PressKey(key);
        game->StepFrames(frames);
    }
    // Presses `step` until the focus is on `button` (at most 12 times).
    bool FocusOn(const std::string& button, engine::Key step) {
        for (int i = 0; i < 12 && Focused() != button; ++i) Key(step);
        return Focused() == button;
    }
};

TEST_F(KeyboardFocus, TheTitleMenuWalksWithTheKeysAndEnterPresses) {
    Open("Start");
    EXPECT_EQ(Focused(), "");
    Key(Key::Down);  // the first key shows the focus
    EXPECT_NE(Focused(), "");
    ASSERT_TRUE(FocusOn("PlayButton", Key::Up));
    // The hidden hit area over the frog never takes the focus.
    for (int i = 0; i < 6; ++i) {
        Key(Key::Left);
        EXPECT_NE(Focused(), "BugDemoButton");
    }
    ASSERT_TRUE(FocusOn("PlayButton", Key::Right));
    Key(Key::Enter, 3);
    EXPECT_EQ(LastLoad(), "LevelSelectCanvas1");
}

TEST_F(KeyboardFocus, TheMouseHidesTheFocusAndTheKeysBringItBack) {
    Open("Start");
    Key(Key::Down);
    const std::string focused = Focused();
    ASSERT_NE(focused, "");
    game->MoveTo({10, 10});
    game->StepFrames(1);
    EXPECT_EQ(Focused(), "");
    Key(Key::Action);  // shows it again where it was, and presses nothing
    EXPECT_EQ(Focused(), focused);
    EXPECT_EQ(Screen(), "Start");
}

TEST_F(KeyboardFocus, ADialogKeepsTheFocusToItsOwnButtons) {
    Open("Start");
    Key(Key::Back);
    Key(Key::Down);
    EXPECT_TRUE(Focused() == "QuitYes" || Focused() == "QuitNo") << Focused();
    ASSERT_TRUE(FocusOn("QuitNo", Key::Right));
    Key(Key::Up);  // nothing of the title is reachable under the dimmer
    EXPECT_EQ(Focused(), "QuitNo");
    Key(Key::Action, 3);
    EXPECT_FALSE(game->engine().IsPaused());
    EXPECT_EQ(Screen(), "Start");
}

TEST_F(KeyboardFocus, InPlayTheKeysAimInsideTheBoxAndSpaceThrows) {
    Open("Level_Campaign", WonUpTo(0));
    game->StepSeconds(0.5);
    Key(Key::Action);  // the first meeting's card: the focus shows on its OK
    EXPECT_EQ(Focused(), "BeastiaryOK");
    Key(Key::Action, 3);
    game->StepSeconds(1);
    const KeyAim& aim = *game->Find<KeyAim>();
    const Tongue& tongue = *game->Find<Tongue>();
    const auto& campaign = *game->Find<GameManager_Campaign>();
    // Held right for three seconds, the aim stops at the box's right edge.
    game->engine().input().Queue(engine::InputEvent::KeyDown(Key::Right));
    game->StepSeconds(3);
    game->engine().input().Queue(engine::InputEvent::KeyUp(Key::Right));
    game->StepFrames(1);
    EXPECT_EQ(Focused(), "");
    ASSERT_TRUE(aim.Aiming());
    EXPECT_TRUE(tongue.IsScreenInputValid() || !game->engine().input().PointerActive());
    const float edge = aim.AimPoint().x;
    game->engine().input().Queue(engine::InputEvent::KeyDown(Key::Right));
    game->StepSeconds(0.5);
    EXPECT_EQ(aim.AimPoint().x, edge);
    game->engine().input().Queue(engine::InputEvent::KeyUp(Key::Right));

    const int throws = campaign.TongueAttempts();
    EXPECT_EQ(throws, 0);  // pressing the card's OK threw nothing
    Key(Key::Action, 3);
    EXPECT_EQ(tongue.TongueState(), Tongue::ETongueState::shooting);
    EXPECT_EQ(campaign.TongueAttempts(), throws + 1);
    EXPECT_EQ(game->engine().input().PointerPosition(), aim.AimPoint());
}

TEST_F(KeyboardFocus, WithTheTapMethodTheAimStaysOnOrAboveTheHeightLine) {
    Open("Level_Hangry", [](AccessSaveData& save) { save.SetClickMethod(false); });
    game->StepSeconds(0.5);
    // The first meetings' cards, one after the other, each closed with the keys.
    for (int card = 0; card < 6; ++card) {
        Key(Key::Action);
        if (Focused() != "BeastiaryOK") break;
        Key(Key::Action, 40);
    }
    game->engine().input().Queue(engine::InputEvent::KeyDown(Key::Down));
    game->StepSeconds(3);
    const KeyAim& aim = *game->Find<KeyAim>();
    ASSERT_TRUE(aim.Aiming());
    const float lowest = aim.AimPoint().y;
    game->StepSeconds(0.5);
    EXPECT_EQ(aim.AimPoint().y, lowest);
    game->engine().input().Queue(engine::InputEvent::KeyUp(Key::Down));
    Key(Key::Action, 3);
    const Tongue& tongue = *game->Find<Tongue>();
    EXPECT_EQ(tongue.TongueState(), Tongue::ETongueState::shooting);
}

}  // namespace
}  // namespace snaptongue::testing
