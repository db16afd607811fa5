// UI: the canvas scaler's formula, anchored layout in screen pixels, clicks that need a press
// and a release on the same topmost target, text entry, the keys a modal canvas holds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/canvas_scaler.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_input_field.h"
#include "engine/uikit/ui_text.h"
#include "tests/support/headless_game.h"

namespace {

using engine::Rect;
using engine::Vec2;

// The factor is exp((1 - match) * ln(width ratio) + match * ln(height ratio)). At 960 x 540 both
// ratios are 0.5, so match has no effect. At 2400 x 1080 the height ratio is 1 and its logarithm
// 0, which leaves the square root of 1.25, about 1.118. The last case gives about 0.715.
TEST(CanvasScaler, MatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Vec2 ref{1920, 1080};
    for (const Case& c :
         {Case{{1920, 1080}, 0.5f, 1}, Case{{960, 540}, 0.3f, 0.5f},
          Case{{1280, 1080}, 0, 1280.0f / 1920}, Case{{1280, 1080}, 1, 1},
          Case{{2400, 1080}, 0.5f, std::sqrt(2400.0f / 1920)},
          Case{{1000, 2000},
               0.25f,
               std::exp(0.75f * std::log(1000.0f / 1920) + 0.25f * std::log(2000.0f / 1080))}})
        EXPECT_NEAR(engine::CanvasScaler::ScaleFactor(c.screen, ref, c.match), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

struct UiTest : ::testing::Test {
    // Declared before canvas because members are initialised in that order and MakeCanvas needs a
    // finished game. The screen is half the reference size both ways, so one canvas unit is half a
    // pixel in the expectations below.
    testsupport::HeadlessGame game{engine::SceneTable{}, "",
                                   testsupport::HeadlessOptions().Screen(960, 540)};
    engine::Entity& canvas = MakeCanvas();

    engine::Entity& MakeCanvas() {
        auto& e = game.scene().CreateEntity("Canvas");
        e.AddComponent<engine::Canvas>();
        auto& scaler = e.AddComponent<engine::CanvasScaler>();  // half scale at 960 x 540
        scaler.referenceResolution = {1920, 1080};
        return e;
    }
    // Anchors are fractions of the parent's rectangle, while pos and size are in canvas units.
    // Where the two anchors of an axis differ, size is added to the span between them, so a
    // negative value insets the element and zero fills the span.
    engine::Entity& Element(const std::string& name, engine::Entity& parent, Vec2 anchorMin,
                            Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        auto& e = game.scene().CreateEntity(name, &parent);
        auto& rt = e.AddComponent<engine::RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.anchoredPosition = pos;
        rt.size = size;
        rt.pivot = pivot;
        return e;
    }
    static void ExpectRect(engine::Entity& e, Rect want) {
        // ScreenRect is asked anew on each call, so a changed scale, inset or flag shows without
        // stepping a frame.
        const Rect r = e.GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.x, want.x, 1e-3) << e.name;
        EXPECT_NEAR(r.y, want.y, 1e-3) << e.name;
        EXPECT_NEAR(r.width, want.width, 1e-3) << e.name;
        EXPECT_NEAR(r.height, want.height, 1e-3) << e.name;
    }
};

TEST_F(UiTest, AnchorsPivotsAndScalesPlaceElementsInScreenPixels) {
    // The anchor is the lower right corner at pixel (960, 0). The offset of (-100, 50) units is
    // (-50, 25) pixels, which puts the pivot, the element's own lower right corner, at (910, 25).
    // With 100 x 50 pixels the left edge is at 810.
    auto& corner = Element("corner", canvas, {1, 0}, {1, 0}, {-100, 50}, {200, 100}, {1, 0});
    ExpectRect(corner, {810, 25, 100, 50});
    // Anchored along the top edge: the width is 1920 - 40 = 1880 units or 940 pixels, and the
    // centre lies 60 units below the top at y = 510, so the band spans 480 to 540.
    auto& band = Element("band", canvas, {0, 1}, {1, 1}, {0, -60}, {-40, 120});
    ExpectRect(band, {10, 480, 940, 60});  // stretched, 20 units in from each side
    auto& inner = Element("inner", band, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
    ExpectRect(inner, {10, 480, 50, 50});
    // The pivot is the centre at x = 480, so doubling 940 pixels to 1880 moves the left edge to
    // 480 - 940 = -460. The inner element keeps to that edge and doubles in width as well, while
    // the heights stay.
    band.transform().SetLocalScale({2, 1, 1});  // scales about its pivot, children too
    ExpectRect(band, {-460, 480, 1880, 60});
    ExpectRect(inner, {-460, 480, 100, 50});
}

TEST_F(UiTest, ElementsKeepInsideTheSafeAreaUnlessMarkedOverItsEdges) {
    // The insets are in screen pixels, not canvas units, and leave an area 960 - 60 - 40 = 860
    // wide and 520 high. The band's 40 units still count as 20 pixels, so it becomes 840 wide and
    // starts at 60 + 10 = 70.
    game.engine().SetSafeInsets({60, 0, 40, 20});  // a notch at the left, a home bar below
    auto& corner = Element("corner", canvas, {1, 0}, {1, 0}, {-100, 50}, {200, 100}, {1, 0});
    ExpectRect(corner, {770, 45, 100, 50});  // 40 px in from the right, 20 up
    auto& band = Element("band", canvas, {0, 1}, {1, 1}, {0, -60}, {-40, 120});
    ExpectRect(band, {70, 480, 840, 60});
    // The canvas's scale still follows the whole screen.
    auto& backdrop = Element("backdrop", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ExpectRect(backdrop, {60, 20, 860, 520});
    // With the flag set, the anchors refer to the whole screen again and the insets no longer
    // apply to this element.
    backdrop.GetComponent<engine::RectTransform>()->overSafeEdges = true;
    ExpectRect(backdrop, {0, 0, 960, 540});
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameTopmostButton) {
    int below = 0, above = 0;
    auto& a = Element("below", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    a.AddComponent<engine::UIButton>().onClick = [&] { ++below; };
    // In pixels the lower button covers x from 380 to 580 and this one 480 to 580. So 500 and 520
    // lie in both, and 400 lies in the lower one alone.
    auto& b = Element("above", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 200});
    auto& button = b.AddComponent<engine::UIButton>();
    button.onClick = [&] { ++above; };

    game.TapAt({500, 270});  // inside both: the later one is on top
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    game.TapAt({400, 270});  // only the lower one
    EXPECT_EQ(below, 1);
    game.PressAt({400, 270});  // pressed on one, released on the other
    // The frame between press and release lets the press settle on the lower button first. The
    // release then finds the other one on top, and neither counter moves.
    game.StepFrames(1);
    game.MoveTo({520, 270});
    game.Release();
    game.StepFrames(1);
    EXPECT_EQ(above + below, 2);
    button.interactable = false;  // still takes the click, does nothing
    game.TapAt({520, 270});
    // The point lies over both buttons, so an unchanged sum also shows that a click refused by the
    // upper one does not fall through to the lower.
    EXPECT_EQ(above + below, 2);
    canvas.GetComponent<engine::Canvas>()->enabled = false;  // a hidden canvas takes nothing
    game.TapAt({400, 270});
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, AnImageAboveAButtonBlocksItUnlessItIsNoRaycastTarget) {
    int clicks = 0;
    auto& b = Element("button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    b.AddComponent<engine::UIButton>().onClick = [&] { ++clicks; };
    // Anchored to all four corners with size zero, the veil fills the canvas. As the later sibling
    // it lies above the button and takes the tap.
    auto& veil = Element("veil", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& image = veil.AddComponent<engine::UIImage>();
    game.TapAt({480, 270});
    EXPECT_EQ(clicks, 0);
    image.raycastTarget = false;
    game.TapAt({480, 270});
    EXPECT_EQ(clicks, 1);
    auto& label = Element("label", b, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The label fills the button and is a raycast target itself, so it is hit first; the click
    // then has to pass up to the button on its parent.
    label.AddComponent<engine::UIImage>();  // a child graphic clicks its button
    game.TapAt({480, 270});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AnInputFieldTakesTypedTextAndReportsTheEndOfTheEdit) {
    auto& e = Element("field", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& field = e.AddComponent<engine::UIInputField>();
    auto& shown = e.AddComponent<engine::UIText>();
    field.textComponent = &shown;
    field.contentType = engine::InputContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit = [&](const std::string& t) { ended.push_back(t); };

    game.Type("12");  // not focused yet: ignored
    // This step uses up the typed text while nothing has the focus. Without it the characters
    // could still be waiting when the tap below focuses the field.
    game.StepFrames(1);
    game.TapAt({480, 270});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(game.engine().input().TextInputWanted());
    // The sign is accepted because the field is empty, the digits are kept and both letters are
    // dropped, which leaves "-45".
    game.Type("-4a5é");
    game.StepFrames(1);
    EXPECT_EQ(field.text, "-45");
    // The sign is refused because text already stands before it, the 6 fills the fourth place and
    // the 7 is over the limit. The sign at the front counts towards the four.
    game.Type("-67");  // a sign only in front; four characters at most
    game.StepFrames(1);
    EXPECT_EQ(field.text, "-456");
    game.PressKey(engine::Key::Backspace);
    // Both keys are pressed before the next step and have to be handled in order: Backspace turns
    // "-456" into "-45", then Enter reports that text and gives up the focus.
    game.PressKey(engine::Key::Enter);
    game.StepFrames(2);
    EXPECT_EQ(shown.text, "-45");
    EXPECT_EQ(ended, std::vector<std::string>{"-45"});
    EXPECT_FALSE(field.IsFocused());

    // Focuses the field again without typing. Leaving it still reports the end of an edit, so the
    // list grows to two even though the text is unchanged.
    game.TapAt({480, 270});
    game.TapAt({10, 10});  // a click elsewhere also ends the edit
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiTest, AModalCanvasHoldsTheKeysWhileItShows) {
    // Stands for game code outside the modal canvas: it counts the frames in which the back key
    // reaches an ordinary component.
    struct BackWatcher : engine::Component {
        int backs = 0;
        void Update() override { backs += input().BackPressed(); }
    };
    auto& watcher = game.scene().CreateEntity("watcher").AddComponent<BackWatcher>();
    auto& modal = game.scene().CreateEntity("Modal").AddComponent<engine::Canvas>();
    modal.modal = true;
    modal.sortingOrder = 5;
    game.PressKey(engine::Key::Back);
    game.StepFrames(1);
    EXPECT_EQ(watcher.backs, 0);
    // Disabling the canvas is enough to release the keys; the modal flag stays set. The same press
    // now reaches the watcher.
    modal.enabled = false;  // hidden, it holds nothing
    game.PressKey(engine::Key::Back);
    game.StepFrames(1);
    EXPECT_EQ(watcher.backs, 1);
}

}  // namespace
