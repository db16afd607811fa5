/*
 * Checks the small animation components one at a time, each in a scene built for the test. A
 * callback fills the scene and keeps plain pointers to its components. The test then steps frames
 * and reads the picture, scale, rotation or velocity directly. Pictures are recognised by a number
 * hidden in their width, so a whole animation can be compared as a list of integers. Several tests
 * choose a frame time that fits the animation's own steps, which makes the expected frame counts
 * exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/authoring.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/ui/cogs.h"
#include "game/ui/frog_blink_controller.h"
#include "game/ui/object_movement.h"
#include "game/ui/transition_shimmy.h"
#include "game/ui/twitch.h"
#include "game/ui/wing_flap.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// Sprites told apart by a name of their own: a built-in shape sized by its index.
engine::Sprite Numbered(int n) {
    // One is added because a sprite numbered 0 would otherwise have no width. NumberOf takes it
    // off again: 99 becomes a width of 100 and reads back as 99.
    return engine::Sprite::Solid({static_cast<float>(n + 1), 1});
}
int NumberOf(const engine::Sprite& s) {
    return static_cast<int>(s.WorldSize().x) - 1;
}

// --- FrogBlinkController -----------------------------------------------------------------

struct Blinker {
    // The scene owns these components, so the pointers are good only while the game that built
    // them lives.
    FrogBlinkController* blink = nullptr;
    engine::UIImage* frog = nullptr;
    engine::UIButton* demo = nullptr;
};

Blinker BuildBlinker(engine::Scene& s, int frames) {
    engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
    Blinker b;
    b.frog = &authoring::UiPicture(s, "Frog", canvas, {}, "frog");
    b.demo = &authoring::UiButton(s, "BugDemo", canvas, {}, "Demo", nullptr);
    b.blink = &s.CreateEntity("Blink").AddComponent<FrogBlinkController>();
    b.blink->displayImage = b.frog;
    b.blink->bugDemoButton = b.demo;
    // 99 lies well outside the blink frames, which count up from 0, so the regular picture cannot
    // be taken for one of them.
    b.blink->regularFrog = Numbered(99);
    for (int i = 0; i < frames; ++i) b.blink->blinkFrog.push_back(Numbered(i));
    return b;
}

// Steps until the frog leaves its regular picture, then records one picture per frame
// until it is back (one frame lasts the 0.015 s of a blink frame at this frame time).
std::vector<int> OneBlink(testsupport::HeadlessGame& game, const Blinker& b) {
    while (NumberOf(b.frog->sprite) == 99) game.StepFrames(1);
    // Reaching this line needs at least one blink frame. With none the frog keeps picture 99 and
    // the wait above would not end, which is why the test without frames has a loop of its own.
    std::vector<int> shown;
    while (NumberOf(b.frog->sprite) != 99) {
        shown.push_back(NumberOf(b.frog->sprite));
        game.StepFrames(1);
    }
    return shown;
}

TEST(FrogBlinkController, ClosesAndOpensThroughItsFramesThenOpensTheDemoButtonBriefly) {
    Blinker b;
    auto game = OneScene([&](engine::Scene& s) { b = BuildBlinker(s, 4); },
                         testsupport::HeadlessOptions().FrameTime(0.015f));
    game->StepFrames(1);
    EXPECT_EQ(NumberOf(b.frog->sprite), 99);
    EXPECT_FALSE(b.demo->interactable);
    // The shortest wait is 2 s and one frame of 0.015 s has already been taken from it, leaving
    // 1.985. The upper bound is the longest wait.
    EXPECT_GE(b.blink->blinkTimer, 1.9f);
    EXPECT_LE(b.blink->blinkTimer, 10);
    // Four frames give seven pictures: up to the last and back, with the last one shown once.
    EXPECT_EQ(OneBlink(*game, b), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
    EXPECT_TRUE(b.demo->interactable);
    // The next blink is due 2 to 10 whole seconds after this one began.
    EXPECT_GE(b.blink->blinkTimer, 2 - 8 * 0.015f - 1e-4f);
    game->StepSeconds(0.5);
    EXPECT_FALSE(b.demo->interactable);
}

TEST(FrogBlinkController, WithoutBlinkFramesOnlyTheDemoButtonOpens) {
    Blinker b;
    auto game = OneScene([&](engine::Scene& s) { b = BuildBlinker(s, 0); });
    game->StepFrames(1);
    while (!b.demo->interactable) {
        game->StepFrames(1);
        ASSERT_EQ(NumberOf(b.frog->sprite), 99);
        // The longest wait is 10 s, so a button still closed at 11 s fails the test instead of
        // looping on.
        ASSERT_LT(game->engine().time().now, 11);
    }
    // Slightly more than the half second the button stays open. The extra 0.02 s covers one frame
    // of 1/60 s.
    game->StepSeconds(0.52);
    EXPECT_FALSE(b.demo->interactable);
}

// --- WingFlap ----------------------------------------------------------------------------

TEST(WingFlap, FlipsOnTheFirstFrameAndEveryWingFrameAfter) {
    engine::SpriteRenderer* renderer = nullptr;
    auto game = OneScene(
        [&](engine::Scene& s) {
            engine::Entity& e = s.CreateEntity("Bug");
            // The starting picture, 7, is neither of the wing sprites, so the 1 recorded after the
            // first frame can only come from a flip.
            renderer = &e.AddComponent<engine::SpriteRenderer>(Numbered(7));
            e.AddComponent<WingFlap>().wingSprites = {Numbered(0), Numbered(1)};
        },
        testsupport::HeadlessOptions().FrameTime(0.02f));
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        game->StepFrames(1);
        shown.push_back(NumberOf(renderer->sprite));
    }
    // 0.05 s holds for three frames of 0.02 s: the countdown reaches 0 or below on the third.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 0, 0, 0, 1, 1, 1}));
}

// --- Twitch family -----------------------------------------------------------------------

TEST(Twitch, PulsesAboutOneAndASizeFactorOfZeroHoldsStill) {
    Twitch* pulsing = nullptr;
    TwitchSprite* still = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        auto& picture = authoring::UiPicture(s, "Hint", canvas, {}, "star_full");
        pulsing = &picture.entity().AddComponent<Twitch>();
        pulsing->sizeFactor = 20;
        pulsing->timeFactor = 10;
        engine::Entity& sprite = s.CreateEntity("Sprite");
        sprite.AddComponent<engine::SpriteRenderer>(Numbered(1));
        still = &sprite.AddComponent<TwitchSprite>();
        // With a factor of 0 the scale is (1 - counter) * 0 + 1, which is 1 wherever the counter
        // stands.
        still->sizeFactor = 0;
        still->timeFactor = 1;
    });
    // Started beyond the expected range on either side, so the first scale read replaces both.
    float low = 10, high = 0;
    bool turnedUp = false;
    for (int i = 0; i < 60; ++i) {  // a cycle lasts about 0.04 * 10 s
        game->StepFrames(1);
        const float scale = pulsing->transform().LocalScale().x;
        EXPECT_EQ(pulsing->transform().LocalScale().y, scale);
        low = std::min(low, scale);
        high = std::max(high, scale);
        // The flag changes during a cycle, so it is collected over all frames and needs to be true
        // just once.
        turnedUp |= pulsing->Pulse().timeCounterUp;
        EXPECT_EQ(still->transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    }
    EXPECT_TRUE(turnedUp);
    // The counter stays within a step of 0.99 .. 1.01: s = (1 - counter) * 20 + 1.
    EXPECT_NEAR(low, 0.8f, 0.05f);
    // A counter of 1.01 gives (1 - 1.01) * 20 + 1 = 0.8 and one of 0.99 gives 1.2. The tolerance
    // leaves room for the counter to overshoot by part of a step.
    EXPECT_NEAR(high, 1.2f, 0.05f);
}

TEST(TwitchText, ColourOnlyFadesWithoutResizing) {
    TwitchText* twitch = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        auto& text = authoring::UiLabel(s, "Title", canvas, {}, "New bug!");
        twitch = &text.entity().AddComponent<TwitchText>();
        twitch->sizeFactor = 3;
        twitch->timeFactor = 1;
        // With this set the pulse goes into the text's alpha, and the scale must stay at 1 despite
        // a size factor of 3.
        twitch->twitchColor = true;
    });
    for (int i = 0; i < 12; ++i) {
        game->StepFrames(1);
        EXPECT_EQ(twitch->transform().LocalScale(), (engine::Vec3{1, 1, 1}));
        const float counter = twitch->Pulse().timeCounter;
        // The alpha follows the counter: at 1.00 it is 0.01 * 3 * 10 = 0.3, and at 0.99 it is 0.6.
        EXPECT_FLOAT_EQ(twitch->thisText->color.a, (1.01f - counter) * 3 * 10);
    }
}

// --- Cogs --------------------------------------------------------------------------------

TEST(Cogs, TurnADegreeEveryFrameWhateverTheFrameRate) {
    for (const int fps : {30, 60}) {
        TopCog* top = nullptr;
        BottomCog* bottom = nullptr;
        CogRight* right = nullptr;
        auto game = OneScene(
            [&](engine::Scene& s) {
                top = &s.CreateEntity("Top").AddComponent<TopCog>();
                bottom = &s.CreateEntity("Bottom").AddComponent<BottomCog>();
                right = &s.CreateEntity("Right").AddComponent<CogRight>();
            },
            testsupport::HeadlessOptions().FrameTime(1.0f / fps));
        // One second is exactly `fps` frames, so the angle equals the frame count: 30 degrees at
        // 30 frames a second and 60 at 60. A single frame too many would show as a degree too
        // many.
        game->StepSeconds(1.0);
        SCOPED_TRACE(fps);
        EXPECT_FLOAT_EQ(top->transform().LocalRotation(), -fps);
        // The bottom cog turns the opposite way to the other two.
        EXPECT_FLOAT_EQ(bottom->transform().LocalRotation(), fps);
        EXPECT_FLOAT_EQ(right->transform().LocalRotation(), -fps);
    }
}

// --- ObjectMovement ----------------------------------------------------------------------

TEST(ObjectMovement, MovesItsWayAfterTheWaitAndStopsOnTime) {
    struct Case {
        char direction;
        engine::Vec2 velocity;
        const char* logged;
    };
    // 'x' and the lower-case 'r' are there for the fallback: letters the mover does not know go
    // down like 'D', so the case of the letter matters.
    const Case cases[] = {{'R', {2, 0}, "moving RIGHT"}, {'U', {0, 2}, "moving UP"},
                          {'L', {-2, 0}, "moving LEFT"}, {'D', {0, -2}, "moving DOWN"},
                          {'x', {0, -2}, "moving DOWN"}, {'r', {0, -2}, "moving DOWN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.direction));
        ObjectMovement* mover = nullptr;
        engine::RigidBody* body = nullptr;
        auto game = OneScene([&](engine::Scene& s) {
            engine::Entity& e = s.CreateEntity("Sign");
            e.transform().SetPosition({4, 5});
            body = &e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
            mover = &e.AddComponent<ObjectMovement>();
            mover->velocityVariable = 2;
            mover->waitDuration = 0.5f;
            mover->stopAfterThisDuration = 1;
            mover->moveDirection = c.direction;
        });
        // Just short of the 0.5 s wait, so the body must still be at rest. The next 0.1 s passes
        // the wait, and the second after that passes the stop at 1.5 s.
        game->StepSeconds(0.45);
        EXPECT_EQ(body->Velocity(), (engine::Vec2{0, 0}));
        game->StepSeconds(0.1);
        EXPECT_TRUE(game->Logged(c.logged));
        EXPECT_EQ(body->Velocity(), c.velocity);
        game->StepSeconds(1.0);
        EXPECT_TRUE(game->Logged("moving STOP!"));
        EXPECT_EQ(body->Velocity(), (engine::Vec2{0, 0}));
        const engine::Vec2 moved = body->Position() - engine::Vec2{4, 5};
        // 2 units a second for 1 s. The length is compared, so one check serves every direction.
        // The tolerance is about three frames of travel, as a frame covers 0.033.
        EXPECT_NEAR(moved.Length(), 2, 0.1f);
        // Takes effect at once: the place is read back without stepping a frame.
        mover->ResetPosition();
        EXPECT_EQ(mover->transform().Position(), (engine::Vec3{4, 5, 0}));
    }
}

// --- TransitionShimmy --------------------------------------------------------------------

TEST(TransitionShimmy, HopsNineTimesOnlyWhenAskedAndGoesBackOnReset) {
    TransitionShimmy* shimmy = nullptr;
    engine::SpriteRenderer* frog = nullptr;
    engine::RigidBody* body = nullptr;
    auto game = OneScene(
        [&](engine::Scene& s) {
            engine::Entity& e = s.CreateEntity("Frog");
            e.transform().SetPosition({2, 1});
            frog = &e.AddComponent<engine::SpriteRenderer>(Numbered(9));
            body = &e.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
            shimmy = &s.CreateEntity("Shimmy").AddComponent<TransitionShimmy>();
            // Only the renderer is handed over. The body that has to move sits on the same entity,
            // while the shimmy itself is on another one.
            shimmy->frog = frog;
            shimmy->frogSprite1 = Numbered(1);
            shimmy->frogSprite2 = Numbered(2);
            shimmy->frogSprite3 = Numbered(3);
            shimmy->frogSprite4 = Numbered(4);
            shimmy->frogSprite5 = Numbered(5);
            shimmy->velocityVariable = 1;
            shimmy->animationTime = 0.1f;
        },
        testsupport::HeadlessOptions().FrameTime(0.05f));
    game->StepSeconds(1);
    EXPECT_EQ(NumberOf(frog->sprite), 9);  // nothing until asked
    // Until this call the frog keeps picture 9, which is not one of the five animation sprites.
    shimmy->StartAnimation();
    std::vector<int> pictures;
    int moving = 0;
    // Nine hops of 14 frames make 126, and the four extra frames show that no tenth hop begins.
    for (int frame = 0; frame < 9 * 14 + 4; ++frame) {  // 0.7 s a hop at 0.05 s a frame
        // Records a picture when it changes, so one held for several frames is listed once. The
        // change from 5 back to 1 marks a new hop.
        if (pictures.empty() || pictures.back() != NumberOf(frog->sprite))
            pictures.push_back(NumberOf(frog->sprite));
        // Adds one for each frame that starts with the frog moving to the right.
        moving += body->Velocity().x > 0;
        game->StepFrames(1);
    }
    std::vector<int> expected;
    for (int hop = 0; hop < 9; ++hop) expected.insert(expected.end(), {1, 2, 3, 4, 5});
    // The last picture stays once the hops are over.
    EXPECT_EQ(pictures, expected);
    // At 0.05 s a frame, 0.5 s is 10 of a hop's 14 frames. The frog stands still for the other
    // four.
    EXPECT_EQ(moving, 9 * 10);  // 0.5 s of each 0.7 s hop
    EXPECT_EQ(body->Velocity(), (engine::Vec2{0, 0}));
    // Each hop covers 1 unit a second * 0.5 s = 0.5, so nine hops take the frog from 2 to 6.5.
    EXPECT_NEAR(body->Position().x, 2 + 9 * 0.5f, 0.1f);
    shimmy->ResetPosition();
    EXPECT_EQ(frog->transform().Position(), (engine::Vec3{2, 1, 0}));
}

}  // namespace
}  // namespace snaptongue::testing
