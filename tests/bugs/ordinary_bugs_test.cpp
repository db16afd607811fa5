// The ordinary kinds built so far: their kill sounds and speeds, the Hangry bug's power-up, and
// the lighting bug that the tongue cannot eat.
#include "game/bugs/ordinary_bugs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "tests/play/play_test_scene.h"

namespace {

using engine::Vec2;

struct Idle : snaptongue::GameManager {};

struct OrdinaryBugsTest : playtest::PlaySceneTest {
    void Start() { StartScene<Idle>(playtest::SeenAllRecord(1)); }

    engine::Entity& Spawn(const engine::Prefab& prefab, Vec2 at) {
        engine::Entity* e = game->scene().Instantiate(prefab, engine::Vec3(at, 0));
        game->StepFrames(1);
        return *e;
    }
    void Touch(engine::Entity& bug) {
        bug.GetComponent<snaptongue::Bug>()->OnTriggerEnter(
            *parts.tongue->GetComponent<engine::PolygonCollider>());
    }
};

struct KindCase {
    std::string name;
    engine::Prefab prefab;
    std::string killSound;
    float speed;
    float tongueSpeedAfter;
};

TEST_F(OrdinaryBugsTest, EachKindFliesAtItsSpeedAndPlaysItsKeyWhenEaten) {
    const KindCase cases[] = {
        {"regular", playtest::BugPrefab<snaptongue::Bug_Regular>("Regular"), "regular", 1, 1},
        {"mosquito", playtest::BugPrefab<snaptongue::Bug_Mosquito>("Mosquito"), "mosquito", 1, 1},
        {"hangry", playtest::BugPrefab<snaptongue::Bug_Hangry>("Hangry"), "hangryfly", 1.5f, 3},
    };
    for (const KindCase& c : cases) {
        Start();
        engine::Entity& bug = Spawn(c.prefab, {9, 6});
        auto* body = bug.GetComponent<engine::RigidBody>();
        float fastest = 0;
        for (int i = 0; i < 600; ++i) {
            game->StepFrames(1);
            fastest =
                std::max({fastest, std::abs(body->Velocity().x), std::abs(body->Velocity().y)});
        }
        // Up to 5 × speed along each axis.
        EXPECT_LE(fastest, 5 * c.speed + 1e-5f) << c.name;
        EXPECT_GT(fastest, 4.5f * c.speed) << c.name;

        Touch(bug);
        EXPECT_EQ(game->SoundCount(c.killSound), 1) << c.name;
        EXPECT_EQ(parts.powerUps->tongueSpeed, c.tongueSpeedAfter) << c.name;
        EXPECT_EQ(parts.stats->GetBugsKilled(), 1) << c.name;
        if (c.tongueSpeedAfter != 1) {
            game->StepSeconds(6.9);
            EXPECT_EQ(parts.powerUps->tongueSpeed, c.tongueSpeedAfter) << c.name;
            game->StepSeconds(0.15);
            EXPECT_EQ(parts.powerUps->tongueSpeed, 1) << c.name;
        }
    }
}

struct LightingTest : OrdinaryBugsTest {
    engine::Entity& Light() {
        Start();
        engine::Entity& bug = Spawn(playtest::LightingPrefab(), {9, 9.2f});
        lighting = bug.GetComponent<snaptongue::Bug_Lighting>();
        return bug;
    }
    bool LightOn() const {
        return lighting->lightRaysLit->color.a == 0.9f &&
               lighting->lightRaysDarkBackground->color.a == 0;
    }
    bool LightOff() const {
        return lighting->lightRaysLit->color.a == 0 &&
               lighting->lightRaysDarkBackground->color.a == 0.99f;
    }
    // The height of the wing picture: 0.7 in the lit set, 0.6 in the unlit one.
    float LookHeight() const {
        return lighting->GetComponent<engine::SpriteRenderer>()->sprite.worldSize.y;
    }
    snaptongue::Bug_Lighting* lighting = nullptr;
};

TEST_F(LightingTest, TheLightBurnsThirtySecondsAndFlickersThroughItsLast) {
    Light();
    EXPECT_TRUE(LightOn());
    // Frames since the bug started, for light clock values in the middle of each band.
    struct Sample {
        float clock;
        bool on;
    };
    int frame = 1;
    for (const Sample& s : {Sample{1.05f, true},
                            {0.95f, false},
                            {0.85f, true},
                            {0.75f, false},
                            {0.65f, true},
                            {0.55f, false},
                            {0.45f, true},
                            {-0.05f, false}}) {
        const int target = static_cast<int>(std::lround((30 - s.clock) * 60));
        game->StepFrames(target - frame);
        frame = target;
        EXPECT_EQ(LightOn(), s.on) << s.clock;
        EXPECT_EQ(LightOff(), !s.on) << s.clock;
    }
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.6f, 1e-6);  // out: the unlit look
}

TEST_F(LightingTest, ATouchPutsTheLightOutOrLightsItAgainButNeverEatsIt) {
    engine::Entity& bug = Light();
    const int vibrations = game->engine().VibrationCount();
    Touch(bug);  // lit: out on the next frame
    EXPECT_TRUE(LightOn());
    game->StepFrames(1);
    EXPECT_TRUE(LightOff());
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.6f, 1e-6);

    Touch(bug);  // dark: lit for another 30 seconds
    game->StepFrames(1);
    EXPECT_TRUE(LightOn());
    game->StepSeconds(0.2);
    EXPECT_NEAR(LookHeight(), 0.7f, 1e-6);
    game->StepSeconds(28.5);
    EXPECT_TRUE(LightOn());

    EXPECT_EQ(game->SoundCount("lighting"), 2);
    EXPECT_EQ(game->engine().VibrationCount(), vibrations + 2);
    EXPECT_FALSE(bug.IsDestroyed());
    EXPECT_EQ(parts.stats->GetBugsKilled(), 0);
}

TEST_F(LightingTest, ItRoamsInABandNearTheTop) {
    engine::Entity& bug = Light();
    for (int i = 0; i < 60 * 20; ++i) {
        game->StepFrames(1);
        const Vec2 at = bug.transform().Position().xy();
        // The box is x 6 to 12, y 9 to 9.5; at 0.5 the bug strays at most 1.25 past it.
        EXPECT_TRUE(at.x > 4.7f && at.x < 13.3f && at.y > 7.7f && at.y < 10.8f)
            << at.x << "," << at.y;
        // The light rays follow it, a physics step behind.
        const engine::Vec3 rays = lighting->lightRaysLit->transform().Position();
        EXPECT_NEAR(rays.x, at.x, 0.05f);
        EXPECT_NEAR(rays.y, at.y, 0.05f);
        EXPECT_EQ(rays.z, -1);
    }
}

}  // namespace
