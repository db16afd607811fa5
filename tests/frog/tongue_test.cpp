// The tongue: the valid-touch areas of both input methods, the aim angle, the stretch, hold and
// recoil under the speed factor, the tap method's reach, and contacts while it shoots and while
// it recoils.
#include "game/frog/tongue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frog/tongue_aim.h"
#include "tests/play/play_test_scene.h"

namespace {

using engine::Vec2;
using snaptongue::Tongue;
using TongueState = Tongue::ETongueState;

TEST(TongueAim, ValidTouchAreasOfBothMethods) {
    const snaptongue::AimLimits limits{{640, 200}, {400, 30}, {880, 999}};
    struct TouchCase {
        bool throwMethod;
        Vec2 touch;
        bool valid;
    };
    const TouchCase cases[] = {
        {false, {100, 200}, true},   // tap: on the height line
        {false, {100, 199}, false},  // one pixel below it
        {false, {1200, 700}, true},  // anywhere above it
        {true, {640, 200}, true},    // throw: on the height line
        {true, {640, 201}, false},   // one pixel above it
        {true, {399, 100}, false},   // left of L
        {true, {400, 30}, true},     // on L's corner
        {true, {640, 29}, false},    // below L
        {true, {881, 100}, false},   // right of R
        {true, {880, 100}, true},    // on R's edge; R's height plays no part
    };
    for (const TouchCase& c : cases) {
        EXPECT_EQ(snaptongue::IsTouchValid(c.throwMethod, c.touch, limits), c.valid)
            << (c.throwMethod ? "throw " : "tap ") << c.touch.x << "," << c.touch.y;
    }
}

TEST(TongueAim, TheAngleTurnsTheLocalUpAxisTowardTheTouch) {
    EXPECT_NEAR(snaptongue::AimAngle({640, 40}, {640, 300}), 0, 1e-6);
    EXPECT_NEAR(snaptongue::AimAngle({640, 40}, {900, 40}), -90, 1e-6);
    EXPECT_NEAR(snaptongue::AimAngle({640, 40}, {380, 300}), 45, 1e-4);
}

struct Idle : snaptongue::GameManager {};

// A bug that stays where it is put.
struct SittingBug : snaptongue::Bug_Regular {
    void Start() override { StandardStart(1, 0); }
};

// Seconds at speed factor 1: a stretch of factor 1 in 0.3, a hold of 0.1, a recoil of 0.26.
playtest::SceneSetup Timing() {
    playtest::SceneSetup setup;
    setup.shootDuration = 0.3f;
    setup.waitTime = 0.1f;
    setup.recoilDuration = 0.26f;
    return setup;
}

struct Frame {
    TongueState state;
    float length;
    float thickness;
};

struct TongueTest : playtest::PlaySceneTest {
    void Start(bool throwMethod = true, playtest::SceneSetup setup = Timing()) {
        snaptongue::SaveData record = playtest::SeenAllRecord(1);
        record.clickMethod = throwMethod;
        StartScene<Idle>(record, setup);
        tongue = parts.tongue;
    }

    // Puts the finger at a screen point and throws from there.
    bool ThrowFrom(Vec2 screen) {
        game->PressAt(screen);
        game->StepFrames(1);
        return tongue->ThrowTongue();
    }
    // Straight up: the touch right above the base, inside the aiming box.
    bool ThrowUp() { return ThrowFrom(game->WorldToScreen({9, 1.5f})); }

    Frame Now() const {
        const engine::Vec3 scale = tongue->transform().LocalScale();
        return {tongue->TongueState(), scale.y, scale.x};
    }
    // The frames of one throw, until the tongue is at rest again.
    std::vector<Frame> Flight() {
        std::vector<Frame> frames;
        for (int i = 0; i < 300 && (frames.empty() || frames.back().state != TongueState::still);
             ++i) {
            game->StepFrames(1);
            frames.push_back(Now());
        }
        return frames;
    }
    bool ColliderIsTrigger() const {
        return tongue->GetComponent<engine::PolygonCollider>()->IsTrigger();
    }
    engine::Entity& BugAt(Vec2 at) {
        return testsupport::LetIn(game->scene(), playtest::BugPrefab<SittingBug>("Target"),
                                  engine::Vec3(at, 0));
    }

    Tongue* tongue = nullptr;
};

int FirstFrame(const std::vector<Frame>& frames, TongueState state) {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].state == state) return static_cast<int>(i) + 1;
    }
    return -1;
}

TEST_F(TongueTest, StretchHoldAndRecoilTakeTheirTimesDividedByTheSpeedFactor) {
    struct TimingCase {
        std::string what;
        bool hangry;
        int throwsBefore;
        float firstLength;      // after the first frame
        int firstVisibleFrame;  // the first frame with a length above zero
        int fullFrame;          // first frame at full length
        int recoilFrame;        // first frame of the recoil
        int recoilFrames;       // frames until at rest
        float firstRecoilLength;
    };
    const TimingCase cases[] = {
        // The clock starts at −0.4 × 0.3 s: the length would start near −0.56, and is held at
        // zero until the clock passes zero.
        {"speed 1", false, 0, 0, 8, 26, 32, 16, 1.4f * (0.26f - 1 / 60.0f) / 0.26f},
        // Hangry: the stretch ends at 0.1 s on the clock, the hold is a third; the first recoil
        // keeps the stored 0.26 s, so its length starts three times as long.
        {"first throw after Hangry starts", true, 0, 0, 8, 14, 16, 16,
         1.4f * (0.26f - 1 / 60.0f) / (0.26f / 3)},
        // The next recoil lasts a third.
        {"second throw under Hangry", true, 1, 0, 8, 14, 16, 6,
         1.4f * (0.26f / 3 - 1 / 60.0f) / (0.26f / 3)},
    };
    for (const TimingCase& c : cases) {
        Start();
        if (c.hangry) parts.powerUps->SetTongueSpeed();
        for (int i = 0; i < c.throwsBefore; ++i) {
            ASSERT_TRUE(ThrowUp());
            Flight();
        }
        ASSERT_TRUE(ThrowUp()) << c.what;
        const std::vector<Frame> frames = Flight();
        EXPECT_NEAR(frames[0].length, c.firstLength, 1e-3) << c.what;
        EXPECT_EQ(frames[c.firstVisibleFrame - 2].length, 0) << c.what;
        EXPECT_GT(frames[c.firstVisibleFrame - 1].length, 0) << c.what;
        int full = -1;
        for (size_t i = 0; i < frames.size() && full < 0; ++i) {
            if (frames[i].length >= Tongue::kPullDistancePercent - 1e-6f) full = i + 1;
        }
        EXPECT_EQ(full, c.fullFrame) << c.what;
        const int recoil = FirstFrame(frames, TongueState::recoiling);
        EXPECT_EQ(recoil, c.recoilFrame) << c.what;
        EXPECT_EQ(FirstFrame(frames, TongueState::still) - recoil, c.recoilFrames) << c.what;
        EXPECT_NEAR(frames[recoil].length, c.firstRecoilLength, 1e-3) << c.what;
        EXPECT_EQ(frames.back().length, 0) << c.what;
    }
}

TEST_F(TongueTest, TheSwollenModeDoublesTheThickness) {
    Start();
    parts.powerUps->SetSwollen();
    ASSERT_TRUE(ThrowUp());
    game->StepFrames(1);
    EXPECT_EQ(Now().thickness, 2);
}

TEST_F(TongueTest, ANewThrowIsAcceptedOnlyAtRest) {
    Start();
    ASSERT_TRUE(ThrowUp());
    EXPECT_FALSE(tongue->IsTongueRecoiled());
    game->StepFrames(9);  // out past the frog
    const Frame before = Now();
    EXPECT_FALSE(ThrowUp());  // while shooting: nothing restarts
    const std::vector<Frame> rest = Flight();
    EXPECT_GT(rest[0].length, before.length);
    const int recoil = FirstFrame(rest, TongueState::recoiling);
    ASSERT_GT(recoil, 0);
    EXPECT_EQ(recoil + 9 + 1, 32);  // on the schedule of the first throw
    EXPECT_TRUE(tongue->IsTongueRecoiled());
    EXPECT_TRUE(ThrowUp());
}

TEST_F(TongueTest, ATouchOutsideTheValidAreaThrowsNothing) {
    Start();
    EXPECT_FALSE(ThrowFrom(game->WorldToScreen({9, 4})));   // above the aiming box
    EXPECT_FALSE(ThrowFrom(game->WorldToScreen({13, 1})));  // right of it
    EXPECT_TRUE(tongue->IsTongueRecoiled());
    EXPECT_EQ(TongueSounds(), 0);
    EXPECT_TRUE(ThrowFrom(game->WorldToScreen({11, 1})));
    EXPECT_EQ(TongueSounds(), 1);
}

TEST_F(TongueTest, ATapReachesFartherTheFartherItIs) {
    Start(/*throwMethod=*/false);
    // The base point is 40 pixels above the bottom of the 720-pixel screen.
    const Vec2 base = game->WorldToScreen({9, 0.5f});
    ASSERT_NEAR(base.y, 40, 1e-3);
    EXPECT_FALSE(ThrowFrom({base.x, game->WorldToScreen({9, 2.5f}).y - 1}));  // below the line
    // Straight up at the very top: p = 720 / (720 − 40) × 1.1.
    ASSERT_TRUE(ThrowFrom({base.x, 720}));
    const std::vector<Frame> frames = Flight();
    const int recoil = FirstFrame(frames, TongueState::recoiling);
    EXPECT_NEAR(frames[recoil - 2].length, 720.0 / 680.0 * 1.1, 1e-5);
    EXPECT_NEAR(tongue->transform().Rotation(), 0, 1e-4);
}

TEST_F(TongueTest, AContactStopsTheStretchAndTheSolidTongueSweepsUpNothingMore) {
    Start();
    BugAt({9, 4});
    ASSERT_TRUE(ThrowUp());
    std::vector<Frame> frames;
    while (frames.size() < 60 && (frames.empty() || frames.back().state == TongueState::shooting)) {
        game->StepFrames(1);
        frames.push_back(Now());
    }
    ASSERT_EQ(frames.back().state, TongueState::recoiling);
    EXPECT_EQ(parts.stats->GetBugsKilled(), 1);
    EXPECT_FALSE(ColliderIsTrigger());
    // It recoils from the length it reached, about halfway out to the bug.
    const float reached = frames.back().length;
    EXPECT_GT(reached * 6.5f, 2.5f);
    EXPECT_LT(reached * 6.5f, 3.5f);
    game->StepFrames(1);
    EXPECT_NEAR(Now().length, reached * (0.26f - 1 / 60.0f) / 0.26f, 1e-4);

    // A bug on its way back is not touched.
    const engine::Ref<engine::Entity> second = &BugAt({9, 1.5f});
    Flight();
    EXPECT_TRUE(second);
    EXPECT_EQ(parts.stats->GetBugsKilled(), 1);
}

TEST_F(TongueTest, ABugSweptUpByTheRecoilOfAMissTakesItsHitWithoutTouchingTheTongue) {
    // The same throw twice: with a bug flying into the recoiling tongue, and without.
    std::vector<std::vector<Frame>> runs;
    for (bool withBug : {false, true}) {
        Start();
        ASSERT_TRUE(ThrowUp());
        std::vector<Frame> frames;
        for (int i = 0; i < 34; ++i) {  // into the recoil
            game->StepFrames(1);
            frames.push_back(Now());
        }
        ASSERT_EQ(frames.back().state, TongueState::recoiling);
        EXPECT_TRUE(ColliderIsTrigger());
        if (withBug) BugAt({9, 4});
        for (const Frame& f : Flight()) frames.push_back(f);
        EXPECT_EQ(parts.stats->GetBugsKilled(), withBug ? 1 : 0);
        runs.push_back(frames);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].state, runs[1][i].state) << i;
        EXPECT_EQ(runs[0][i].length, runs[1][i].length) << i;
    }
}

}  // namespace
