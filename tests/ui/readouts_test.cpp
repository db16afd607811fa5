/*
 * Runs small headless scenes to check the UI components that fill score labels, open the next
 * button, fade graphics in, pick platform pictures and set canvas scaling. Each test hands
 * OneScene a builder that creates entities and keeps raw pointers to their components, then steps
 * frames and reads those components back. The pointers lead into the scene owned by the returned
 * game, so they are good only while that game lives. Values a component reads when it starts must
 * be in place before the first StepFrames.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/authoring.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas_scaler.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"
#include "game/ui/button_image_selector.h"
#include "game/ui/ipad_canvas_stretch.h"
#include "game/ui/star_score_displayer.h"
#include "game/ui/text_image_delay.h"
#include "game/ui/wave_score_displayer.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// --- HighWaveScoreDisplayer and WaveScoreDisplayer ----------------------------------------

class TimerReadoutTest : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // Builds the scene, stores the given save values for level 2, then runs one frame so that the
    // displayers start with those values already saved.
    void Start(int savedBest, int savedStarsOfCurrentLevel) {
        game = OneScene([&](engine::Scene& s) {
            save = &s.CreateEntity("Save").AddComponent<AccessSaveData>();
            engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
            waves = &s.CreateEntity("Waves").AddComponent<WaveScoreDisplayer>();
            waves->accessSaveData = save;
            waves->highWave = &authoring::UiLabel(s, "Best", canvas, {}, "?");
            // Both labels begin as "?", so a test can tell a label that was written from one that
            // was left alone.
            waves->newWave = &authoring::UiLabel(s, "New", canvas, {}, "?");
            stars = &s.CreateEntity("Stars").AddComponent<HighWaveScoreDisplayer>();
            stars->accessSaveData = save;
            stars->emptyStar = authoring::ImageSprite(s, "star_empty");
            stars->fullStar = authoring::ImageSprite(s, "star_full");
            // The one star picture wired here is enough for LoadNewScore(1), the only star score
            // these tests load.
            stars->newScoreStar1 = &authoring::UiPicture(s, "Star1", canvas, {}, "star_empty");
            stars->nextLevel = &authoring::UiButton(s, "Next", canvas, {}, "Next", nullptr);
        });
        // Called by hand because no frame has run yet; the setters below then fill the save before
        // the displayers first look at it.
        save->Start();
        save->SetHighestHangryWave(savedBest);
        save->SetCurrentLevel(2);
        save->SetStars(2, savedStarsOfCurrentLevel);
        game->StepFrames(1);
    }
    // The button counts as open only when it takes presses and its image is fully opaque. A
    // displayer that changed just one of the two would fail the tests.
    bool NextOpen() const {
        return stars->nextLevel->interactable &&
               stars->nextLevel->entity().GetComponent<engine::UIImage>()->color.a == 1.0f;
    }

    // Owns the scene behind the three raw pointers below. They are null until Start has run and
    // dangle once TearDown resets the game.
    std::unique_ptr<testsupport::HeadlessGame> game;
    AccessSaveData* save = nullptr;
    WaveScoreDisplayer* waves = nullptr;
    HighWaveScoreDisplayer* stars = nullptr;
};

TEST_F(TimerReadoutTest, TheBestShowsAtStartAndTheResultWhenTold) {
    Start(42, 0);
    EXPECT_EQ(waves->highWave->text, "42");
    // Starting up writes only the best score; the result label waits for LoadNewScore.
    EXPECT_EQ(waves->newWave->text, "?");
    waves->LoadNewScore(17);
    EXPECT_EQ(waves->newWave->text, "17");
}

TEST_F(TimerReadoutTest, TheStarTwinDimsItsButtonAndLoadsNothingByItself) {
    Start(0, 3);  // saved stars would open the button if it read them
    EXPECT_FALSE(NextOpen());
    EXPECT_EQ(stars->newScoreStar1->sprite.image->name(), "star_empty");
    // One star is enough to swap the picture and open the button. Before this call both kept their
    // closed state, although three stars were saved for the current level.
    stars->LoadNewScore(1);
    EXPECT_TRUE(NextOpen());
    EXPECT_EQ(stars->newScoreStar1->sprite.image->name(), "star_full");
}

// --- TextImageDelay ----------------------------------------------------------------------

struct Faded {
    TextImageDelay* delay = nullptr;
    engine::Color* colour = nullptr;
};

// Makes either a label or a picture with the given alpha and puts the delay on the same entity.
// The alpha is set before any frame runs, because the component takes it as its fade target when
// it starts.
Faded BuildFade(engine::Scene& s, bool text, float alpha, float delay) {
    engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
    Faded f;
    if (text) {
        auto& label = authoring::UiLabel(s, "Label", canvas, {}, "Well done");
        label.color.a = alpha;
        f.colour = &label.color;
        f.delay = &label.entity().AddComponent<TextImageDelay>();
    } else {
        auto& picture = authoring::UiPicture(s, "Picture", canvas, {}, "star_full");
        picture.color.a = alpha;
        f.colour = &picture.color;
        f.delay = &picture.entity().AddComponent<TextImageDelay>();
    }
    f.delay->delayDuration = delay;
    return f;
}

TEST(TextImageDelay, HidesAtStartThenFadesBackAtOneAlphaASecond) {
    struct Case {
        bool text;
        float alpha;
        float delay;
        double fadeStartsAfter;  // seconds of scene time when the first fade step lands
    };
    // Covers a label and a picture with a half-second wait, the picture with a target below full
    // alpha, and a label with no wait at all.
    for (const Case& c :
         {Case{true, 1, 0.5f, 0.5}, Case{false, 0.8f, 0.5f, 0.5}, Case{true, 1, 0, 0}}) {
        SCOPED_TRACE(std::string(c.text ? "text" : "image") + " delay " + std::to_string(c.delay));
        Faded f;
        auto game = OneScene([&](engine::Scene& s) { f = BuildFade(s, c.text, c.alpha, c.delay); });
        game->StepFrames(1);
        // The component works out for itself which kind of graphic it sits on; BuildFade never
        // tells it.
        EXPECT_EQ(f.delay->isImage, !c.text);
        EXPECT_FLOAT_EQ(f.delay->startingAlpha, c.alpha);
        EXPECT_LE(f.colour->a, 1.0f / 60 + 1e-6f);  // a zero delay fades on its first frame
        EXPECT_EQ(f.colour->a > 0, c.delay == 0);
        // With a delay of 0.5 this steps 0.75 s, which leaves 0.25 s of fading and so an alpha
        // near 0.25. The tolerance of 0.04 allows for a little over two frames at 60 a second.
        game->StepSeconds(c.fadeStartsAfter + 0.25);
        EXPECT_NEAR(f.colour->a, 0.25f, 0.04f);
        game->StepSeconds(1.0);
        // By now 1.25 s of fading have passed, more than any case needs. The fade stops on the
        // first step that reaches the authored alpha, so it may overshoot by up to one frame's
        // step: a target of 0.8 ends below about 0.817.
        EXPECT_GE(f.colour->a, c.alpha);
        EXPECT_LT(f.colour->a, c.alpha + 1.0f / 60 + 1e-6f);
        EXPECT_EQ(f.colour->r, c.text ? 0.0f : 1.0f);  // only the alpha changes
    }
}

// The authored alpha is the target, so a graphic that starts at 0 has nothing to fade towards. The
// delay is 0 as well, so two seconds would be ample for a fade to show.
TEST(TextImageDelay, AGraphicAuthoredTransparentNeverFadesIn) {
    Faded f;
    auto game = OneScene([&](engine::Scene& s) { f = BuildFade(s, false, 0, 0); });
    game->StepSeconds(2);
    EXPECT_EQ(f.colour->a, 0);
}

// --- ButtonImageSelector -----------------------------------------------------------------

TEST(ButtonImageSelector, ApplePlayersGetTheApplePicture) {
    struct Case {
        engine::Platform platform;
        const char* picture;
    };
    for (const Case& c : {Case{engine::Platform::IPhonePlayer, "star_full"},
                          Case{engine::Platform::IPadPlayer, "star_full"},
                          Case{engine::Platform::OSXPlayer, "star_full"},
                          Case{engine::Platform::Android, "star_empty"},
                          Case{engine::Platform::Other, "star_empty"}}) {
        engine::UIImage* image = nullptr;
        auto game = OneScene(
            [&](engine::Scene& s) {
                engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
                // Starts as a third picture, so that neither expected name can be there unless the
                // selector put it there.
                image = &authoring::UiPicture(s, "Leaderboard", canvas, {}, "button");
                auto& selector = image->entity().AddComponent<ButtonImageSelector>();
                selector.appleSprite = authoring::ImageSprite(s, "star_full");
                selector.androidSprite = authoring::ImageSprite(s, "star_empty");
            },
            testsupport::HeadlessOptions().OnPlatform(c.platform));
        game->StepFrames(1);
        EXPECT_EQ(image->sprite.image->name(), c.picture) << engine::PlatformName(c.platform);
    }
}

// --- iPadCanvasStretch -------------------------------------------------------------------

TEST(iPadCanvasStretch, OnlyScreensTwiceAsWideAsHighMatchTheHeight) {
    struct Case {
        int width, height;
        float match;
    };
    // The limit is a ratio of exactly 2: 2160 x 1080 still matches the height, while 2159 x 1080
    // does not. A height of 0 gives 0 as well.
    const Case cases[] = {{2340, 1080, 1}, {1920, 1080, 0}, {1024, 768, 0}, {2160, 1080, 1},
                          {2159, 1080, 0}, {1080, 1920, 0}, {800, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(iPadCanvasStretch::MatchFor(c.width, c.height), c.match)
            << c.width << " x " << c.height;

    // The second half checks that the component, once it runs on a real canvas, writes the value
    // for the screen size to the scaler beside it: 2340 / 1080 is about 2.17, so 1.
    engine::CanvasScaler* scaler = nullptr;
    auto game = OneScene(
        [&](engine::Scene& s) {
            engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
            canvas.AddComponent<iPadCanvasStretch>();
            scaler = canvas.GetComponent<engine::CanvasScaler>();
        },
        testsupport::HeadlessOptions().Screen(2340, 1080));
    game->StepFrames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

}  // namespace
}  // namespace snaptongue::testing
