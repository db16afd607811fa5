// The power-up modes: seven seconds from the last start, a restart while running, the fade of
// the image over the last second, and the pulse shared by the running images.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/frog/power_up_controller.h"
#include "tests/play/play_test_scene.h"

namespace {

using snaptongue::PowerUpController;

struct Idle : snaptongue::GameManager {};

struct Mode {
    std::string name;
    std::function<void(PowerUpController&)> start;
    float PowerUpController::*factor;
    float onValue;
    float PowerUpController::ModeClocks::*clock;
    engine::UIImage* playtest::Parts::*image;
    engine::Color playtest::Parts::*authored;
};

const Mode kModes[] = {
    {"Hangry", [](PowerUpController& p) { p.SetTongueSpeed(); }, &PowerUpController::tongueSpeed, 3,
     &PowerUpController::ModeClocks::tongueSpeed, &playtest::Parts::effectHangry,
     &playtest::Parts::hangryColor},
    {"Swollen", [](PowerUpController& p) { p.SetSwollen(); }, &PowerUpController::Swollen, 2,
     &PowerUpController::ModeClocks::swollen, &playtest::Parts::effectSwollen,
     &playtest::Parts::swollenColor},
    {"Freeze", [](PowerUpController& p) { p.SetBugSpeed(); }, &PowerUpController::bugSpeed, 0.1f,
     &PowerUpController::ModeClocks::bugSpeed, &playtest::Parts::effectFreeze,
     &playtest::Parts::freezeColor},
};

struct PowerUpTest : playtest::PlaySceneTest {
    PowerUpController& Start() {
        StartScene<Idle>(playtest::SeenAllRecord(1));
        return *parts.powerUps;
    }
};

void ExpectColor(const engine::Color& actual, const engine::Color& expected,
                 const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

TEST_F(PowerUpTest, ModesStartOffWithTheirImagesInvisible) {
    PowerUpController& powerUps = Start();
    for (const Mode& m : kModes) {
        EXPECT_EQ(powerUps.*m.factor, 1) << m.name;
        EXPECT_TRUE((parts.*m.image)->enabled) << m.name;
        EXPECT_EQ((parts.*m.image)->color, engine::Color::Clear()) << m.name;
    }
}

TEST_F(PowerUpTest, AModeStartedAgainRunsSevenSecondsFromThen) {
    for (const Mode& m : kModes) {
        PowerUpController& powerUps = Start();
        m.start(powerUps);
        ExpectColor((parts.*m.image)->color, parts.*m.authored, m.name);
        game->StepSeconds(6.5);
        EXPECT_EQ(powerUps.*m.factor, m.onValue) << m.name;
        m.start(powerUps);  // 6.5 s in: seven more, not half a second
        ExpectColor((parts.*m.image)->color, parts.*m.authored, m.name + ", fully visible again");
        game->StepSeconds(6.9);
        EXPECT_EQ(powerUps.*m.factor, m.onValue) << m.name;
        game->StepSeconds(0.15);
        EXPECT_EQ(powerUps.*m.factor, 1) << m.name;
        EXPECT_EQ((parts.*m.image)->color, engine::Color::Clear()) << m.name;
        EXPECT_EQ(powerUps.Clocks().*m.clock, 7) << m.name;
        // The other modes never ran.
        for (const Mode& other : kModes) {
            if (&other != &m) {
                EXPECT_EQ(powerUps.*other.factor, 1) << m.name << "/" << other.name;
            }
        }
    }
}

TEST_F(PowerUpTest, TheImageFadesOverTheLastSecondAlphaIncluded) {
    for (const Mode& m : kModes) {
        PowerUpController& powerUps = Start();
        m.start(powerUps);
        game->StepSeconds(5.9);
        ExpectColor((parts.*m.image)->color, parts.*m.authored, m.name + " before the last second");
        // At 0.8 s and 0.5 s left, as much of the colour as of the second is left.
        for (const float expected : {0.8f, 0.5f}) {
            const float elapsed = 7 - powerUps.Clocks().*m.clock;
            game->StepSeconds(7 - expected - elapsed - 1e-3);
            const float left = powerUps.Clocks().*m.clock;
            ASSERT_NEAR(left, expected, 0.02f) << m.name;
            ExpectColor((parts.*m.image)->color, (parts.*m.authored) * left,
                        m.name + " at " + std::to_string(expected) + " s left");
        }
    }
}

TEST_F(PowerUpTest, RunningImagesShareOnePulseThatAdvancesOncePerMode) {
    // The pulse offset grows by the frame time once per running mode per frame, and each image
    // takes the offset as it stands after its own mode's step: it widens by a 25th of it and
    // flattens as much, around its scale plus 0.1.
    const auto expectPulse = [](engine::UIImage* image, float offset, const std::string& what) {
        const engine::Vec3 scale = image->transform().LocalScale();
        EXPECT_NEAR(scale.x, 1.1f + offset / 25, 1e-5) << what;
        EXPECT_NEAR(scale.y, 1.1f - offset / 25, 1e-5) << what;
    };
    PowerUpController& alone = Start();
    kModes[0].start(alone);
    game->StepFrames(6);
    expectPulse(parts.effectHangry, 6 / 60.0f, "one mode");

    PowerUpController& together = Start();
    kModes[0].start(together);
    kModes[1].start(together);
    game->StepFrames(6);
    expectPulse(parts.effectHangry, 11 / 60.0f, "two modes, the first");
    expectPulse(parts.effectSwollen, 12 / 60.0f, "two modes, the second");
}

}  // namespace
