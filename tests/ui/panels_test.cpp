/*
 * Drives the sliding panels, the level-complete panel and the star display, each in a game that
 * OneScene builds without a window. A build callback creates the canvas and component and hands
 * raw pointers out through captured locals, so those pointers are good just as long as the local
 * or fixture game lives. The tests then call the component directly, step simulated time and read
 * back positions, visibility, text or sprites. Time moves only through the StepSeconds and
 * StepFrames calls, so the order of calls and steps is part of what is checked.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "content/authoring.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/canvas_slider_toggle.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/star_score_displayer.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

using authoring::Place;

// --- CanvasSlider ------------------------------------------------------------------------

struct SliderCase {
    bool slideFromTop;
    bool startFromRightHere;
    float rest;  // for the 1280 x 720 screen (a 1920 x 1080 canvas), panel authored at (30, 50)
};

// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing case in words instead of raw bytes.
void PrintTo(const SliderCase& c, std::ostream* out) {
    *out << (c.slideFromTop ? "vertical" : "horizontal")
         << (c.startFromRightHere ? ", from its authored place" : ", from off screen");
}

class CanvasSliderTest : public ::testing::TestWithParam<SliderCase> {};

// Follows one panel through rest, entry and exit. The resting place is known as soon as the game
// is built, before a step, and leaving must aim the slide back at that same value.
TEST_P(CanvasSliderTest, RestsWhereItShouldAndSlidesToTheMiddleAndBack) {
    const SliderCase c = GetParam();
    CanvasSlider* slider = nullptr;
    engine::RectTransform* rect = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        engine::Entity& panel = authoring::UiElement(s, "Panel", canvas, {{0.5f, 0.5f}, {30, 50}});
        slider = &panel.AddComponent<CanvasSlider>();
        slider->slideFromTop = c.slideFromTop;
        slider->startFromRightHere = c.startFromRightHere;
        rect = panel.GetComponent<engine::RectTransform>();
    });
    EXPECT_FLOAT_EQ(slider->StartingPosition(), c.rest);
    game->StepSeconds(2);
    // The slide runs along one axis and the other coordinate settles at 0, even for a panel that
    // rests where it was authored. With (30, 50) and slideFromTop the panel rests at (0, 50);
    // sliding sideways it rests at (30, 0).
    const engine::Vec2 atRest = c.slideFromTop ? engine::Vec2{0, c.rest} : engine::Vec2{c.rest, 0};
    EXPECT_NEAR(rect->anchoredPosition.x, atRest.x, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition.y, atRest.y, 0.5f);

    slider->ActivateCanvas();
    EXPECT_TRUE(slider->IsVisible());
    game->StepSeconds(2);
    EXPECT_NEAR(rect->anchoredPosition.Length(), 0, 0.5f);

    slider->ExitCanvas();
    // An exiting panel stays visible for its first 0.1 s. The two steps sit on either side of
    // that: 0.05 s is still inside it, and 0.05 + 0.06 = 0.11 s is just past it.
    game->StepSeconds(0.05);
    EXPECT_TRUE(slider->IsVisible());
    game->StepSeconds(0.06);
    EXPECT_FALSE(slider->IsVisible());
    EXPECT_FLOAT_EQ(slider->LerpToPosition(), c.rest);
}

// Covers both directions with both kinds of start. Off screen means one and a half canvas sizes
// along the slide axis: 1.5 x 1080 = 1620 down the height and 1.5 x 1920 = 2880 across the width.
// From the authored place, the rest is the matching coordinate of (30, 50).
INSTANTIATE_TEST_SUITE_P(
    Panels, CanvasSliderTest,
    ::testing::Values(SliderCase{true, false, 1.5f * 1080}, SliderCase{false, false, 1.5f * 1920},
                      SliderCase{true, true, 50}, SliderCase{false, true, 30}),
    [](const ::testing::TestParamInfo<SliderCase>& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameterized test's name,
        // and the names must differ, so the wording of PrintTo with its commas and spaces can't be
        // reused here.
        return std::string(info.param.slideFromTop ? "Vertical" : "Horizontal") +
               (info.param.startFromRightHere ? "FromAuthoredPlace" : "FromOffScreen");
    });

// --- CanvasSlider_Toggle ----------------------------------------------------------------

TEST(CanvasSlider_Toggle, OpensAndClosesWithTheArrowPointingTheWayBack) {
    CanvasSlider_Toggle* drawer = nullptr;
    engine::UIImage* arrow = nullptr;
    engine::RectTransform* rect = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        engine::Entity& panel =
            authoring::UiElement(s, "Drawer", canvas, {{0.5f, 0.5f}, {-700, 0}});
        drawer = &panel.AddComponent<CanvasSlider_Toggle>();
        // Makes the authored x of -700 the closed position, which the last position check relies
        // on.
        drawer->startFromRightHere = true;
        arrow = &authoring::UiPicture(s, "Arrow", panel, {}, "angle_arrow");
        drawer->arrowImage = arrow;
        rect = panel.GetComponent<engine::RectTransform>();
    });
    // Pressed before a single frame has been stepped, so the drawer has to be ready for input once
    // the scene is built. The flag, the visibility and the arrow's turn change inside the call;
    // the panel's movement needs time.
    drawer->ArrowButton();
    EXPECT_TRUE(drawer->canvasOut);
    EXPECT_TRUE(drawer->IsVisible());
    EXPECT_EQ(drawer->angle, (engine::Vec3{0, 0, 180}));
    EXPECT_FLOAT_EQ(arrow->transform().LocalRotation(), 180);
    game->StepSeconds(1.5);
    EXPECT_NEAR(rect->anchoredPosition.x, 0, 0.5f);

    drawer->ArrowButton();
    EXPECT_FALSE(drawer->canvasOut);
    EXPECT_FLOAT_EQ(arrow->transform().LocalRotation(), 0);
    game->StepSeconds(0.05);
    EXPECT_TRUE(drawer->IsVisible());  // until 0.1 s into the slide back
    game->StepSeconds(0.06);
    EXPECT_FALSE(drawer->IsVisible());
    game->StepSeconds(1.5);
    EXPECT_NEAR(rect->anchoredPosition.x, -700, 0.5f);
    EXPECT_EQ(drawer->angle, (engine::Vec3{0, 0, 0}));
}

// --- LevelCompleteCanvas -----------------------------------------------------------------

TEST(LevelCompleteCanvas, WaitsAboveTheScreenAndDropsInWithItsText) {
    // Two canvas heights above, whatever the screen's shape: 1080 canvas units at 16:9, 1440
    // on a 4:3 screen (the canvas keeps its width).
    for (const auto& [width, height, rest] :
         {std::tuple{1280, 720, 2160.0f}, std::tuple{1024, 768, 2880.0f}}) {
        LevelCompleteCanvas* panel = nullptr;
        engine::RectTransform* rect = nullptr;
        // Each screen shape gets a fresh game, so no position or text carries over from the
        // previous pass.
        auto game = OneScene(
            [&](engine::Scene& s) {
                engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
                engine::Entity& e =
                    authoring::UiElement(s, "Panel", canvas, {});  // authored on screen
                panel = &e.AddComponent<LevelCompleteCanvas>();
                panel->completeCanvas = canvas.GetComponent<engine::Canvas>();
                panel->win_lose_text = &authoring::UiLabel(s, "Text", e, {}, "");
                rect = e.GetComponent<engine::RectTransform>();
            },
            testsupport::HeadlessOptions().Screen(width, height));
        // Worked for 1024 x 768: the canvas stays 1920 wide, so its height is 1920 x 768 / 1024 =
        // 1440, and twice that is 2880.
        EXPECT_FLOAT_EQ(panel->StartingPosition(), rest);
        game->StepSeconds(2);
        EXPECT_NEAR(rect->anchoredPosition.y, rest, 0.5f);

        panel->ActivateCompletionCanvas("Nope");
        EXPECT_EQ(panel->win_lose_text->text, "Nope");
        game->StepSeconds(0.1);
        // Closing in at 12 per second leaves about e^-1.2 = 0.30 of the distance after 0.1 s. From
        // 2160 that is roughly 650, under the limit of 756.
        EXPECT_LT(rect->anchoredPosition.y, rest * 0.35f);  // 12 per second closes in fast
        game->StepSeconds(1.5);
        EXPECT_NEAR(rect->anchoredPosition.y, 0, 0.5f);

        panel->ExitCompletionCanvas();
        game->StepSeconds(2.5);
        EXPECT_NEAR(rect->anchoredPosition.y, rest, 0.5f);
    }
}

// --- StarScoreDisplayer ------------------------------------------------------------------

class StarScoreTest : public ::testing::Test {
  protected:
    // Ends the game while the fixture still exists. The save and stars pointers refer to
    // components in that game, so they must not be used after this.
    void TearDown() override { game.reset(); }

    // The level's saved stars are set before the displayer's first frame.
    void Start(int savedStars) {
        game = OneScene([&](engine::Scene& s) {
            save = &s.CreateEntity("Save").AddComponent<AccessSaveData>();
            engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
            stars = &s.CreateEntity("Stars").AddComponent<StarScoreDisplayer>();
            stars->accessSaveData = save;
            stars->emptyStar = authoring::ImageSprite(s, "star_empty");
            stars->fullStar = authoring::ImageSprite(s, "star_full");
            // Pointers to the six references let one loop give each its own picture. The saved row
            // comes first, then the new one, and every star begins empty.
            engine::Ref<engine::UIImage>* rows[] = {&stars->highScoreStar1, &stars->highScoreStar2,
                                                    &stars->highScoreStar3, &stars->newScoreStar1,
                                                    &stars->newScoreStar2,  &stars->newScoreStar3};
            for (auto* r : rows) *r = &authoring::UiPicture(s, "Star", canvas, {}, "star_empty");
            stars->nextLevel = &authoring::UiButton(s, "Next", canvas, {}, "Next", nullptr);
        });
        // Started by hand so that the level and its stars can be stored before a frame runs. The
        // single frame at the end then lets the displayer pick them up.
        save->Start();
        save->SetCurrentLevel(3);
        save->SetStars(3, savedStars);
        game->StepFrames(1);
    }

    // Turns a row into text from the sprites on show, not from a stored count: two full stars read
    // "**.". Pass true for the saved stars and false for the new score. Every star needs a sprite
    // with an image, since the name is read without a check.
    std::string Row(bool high) const {
        engine::UIImage* row[] = {high ? stars->highScoreStar1.get() : stars->newScoreStar1.get(),
                                  high ? stars->highScoreStar2.get() : stars->newScoreStar2.get(),
                                  high ? stars->highScoreStar3.get() : stars->newScoreStar3.get()};
        std::string shown;
        for (auto* star : row) shown += star->sprite.image->name() == "star_full" ? '*' : '.';
        return shown;
    }
    // Open means clickable and fully opaque. A false result doesn't tell which half failed, so the
    // dimming has its own alpha check in the test for no saved stars.
    bool NextOpen() const {
        return stars->nextLevel->interactable &&
               stars->nextLevel->entity().GetComponent<engine::UIImage>()->color.a == 1.0f;
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
    AccessSaveData* save = nullptr;
    StarScoreDisplayer* stars = nullptr;
};

// Counts 0 to 3 fill that many stars from the left; a count outside that range, above or below,
// shows the full row.
TEST_F(StarScoreTest, StarsFillFromTheLeftAndOutOfRangeShowsThree) {
    Start(0);
    const std::pair<int, const char*> cases[] = {{0, "..."}, {1, "*.."}, {2, "**."},
                                                 {3, "***"}, {5, "***"}, {-1, "***"}};
    for (const auto& [count, shown] : cases) {
        stars->LoadNewScore(count);
        EXPECT_EQ(Row(false), shown) << count;
    }
}

TEST_F(StarScoreTest, NoSavedStarsKeepNextDimUntilAResultWithAStar) {
    Start(0);
    EXPECT_EQ(Row(true), "...");
    EXPECT_FALSE(NextOpen());
    EXPECT_EQ(stars->nextLevel->entity().GetComponent<engine::UIImage>()->color.a, 0.5f);
    // A new result of no stars must leave Next closed; a single star is enough to open it, without
    // saved stars.
    stars->LoadNewScore(0);
    EXPECT_FALSE(NextOpen());
    stars->LoadNewScore(1);
    EXPECT_TRUE(NextOpen());
}

// Saved stars open Next after the first frame alone, with no LoadNewScore call.
TEST_F(StarScoreTest, SavedStarsOpenNextFromTheStart) {
    Start(2);
    EXPECT_EQ(Row(true), "**.");
    EXPECT_TRUE(NextOpen());
}

}  // namespace
}  // namespace snaptongue::testing
