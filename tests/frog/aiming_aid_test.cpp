// The aiming aid (the aimer's frames while a valid touch aims, the tap-here hint after three
// idle seconds, the tutorial's always-on aimer), the zoom from the frog canvas to the HUD, and
// the camera's rest position.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/uikit/canvas.h"
#include "game/frog/aimer_animation.h"
#include "game/frog/camera_controller.h"
#include "game/frog/zoom_controller.h"
#include "tests/play/play_test_scene.h"

namespace {

using engine::Vec2;
using snaptongue::AimerAnimation;

struct Idle : snaptongue::GameManager {};

// The aimer's pictures, told apart by their widths: the still one is 9 wide, the frames 1 to 3.
constexpr float kStillWidth = 9;

struct AimingAidTest : playtest::PlaySceneTest {
    // The tap method: a touch at or above y = 2.5 in the world is valid.
    void Start(bool tutorial = false) {
        StartScene<Idle>(playtest::SeenAllRecord(1));
        engine::Scene& scene = game->scene();
        scene.Build([&] {
            engine::Entity& hud = *game->FindEntity("HUD");
            auto& holder = scene.CreateEntity("Aimer", &hud);
            holder.AddComponent<engine::RectTransform>();
            auto& aimerImage = holder.AddComponent<engine::UIImage>();
            auto& hintHolder = scene.CreateEntity("Tap Here", &hud);
            hintHolder.AddComponent<engine::RectTransform>();
            hint = &hintHolder.AddComponent<engine::UIImage>();
            aid = &scene.CreateEntity("Aimer Animation").AddComponent<AimerAnimation>();
            aid->tongue = parts.tongue;
            aid->aimer = &aimerImage;
            aid->tapHereImage = hint;
            aid->stationaryAimer = engine::Sprite::Solid({kStillWidth, 1});
            aid->aimer_sprite = {engine::Sprite::Solid({1, 1}), engine::Sprite::Solid({2, 1}),
                                 engine::Sprite::Solid({3, 1})};
            aid->sizeFactor = 5;
            aid->timeFactor = 50;
        });
        // The tutorial controller sets it in its own start, here before the aid's start.
        if (tutorial) aid->SetTutorial(true);
        game->StepFrames(1);
    }
    float AimerShown() const { return aid->aimer->sprite.worldSize.x; }
    bool HintVisible() const { return hint->color.a > 0; }
    void Hold(Vec2 world) { game->PressAtWorld(world); }

    static constexpr Vec2 kValid{9, 6};
    static constexpr Vec2 kInvalid{9, 1};
    AimerAnimation* aid = nullptr;
    engine::UIImage* hint = nullptr;
};

TEST_F(AimingAidTest, TheAimerCyclesItsFramesWhileAValidTouchAims) {
    Start();
    EXPECT_EQ(AimerShown(), kStillWidth);
    Hold(kValid);
    std::vector<float> shown;
    for (int i = 0; i < 36; ++i) {
        game->StepFrames(1);
        shown.push_back(AimerShown());
    }
    // 0.05 s a frame: 12 changes in 0.6 s, through all three frames in turn.
    // The still picture stays until the first frame is due.
    int changes = 0;
    for (size_t i = 1; i < shown.size(); ++i) {
        if (shown[i] == shown[i - 1]) continue;
        ++changes;
        if (shown[i - 1] == kStillWidth) continue;
        EXPECT_EQ(shown[i], static_cast<float>(static_cast<int>(shown[i - 1]) % 3 + 1));
    }
    EXPECT_NE(shown.back(), kStillWidth);
    EXPECT_NEAR(changes, 12, 1);
    game->Release();
    game->StepFrames(2);
    EXPECT_EQ(AimerShown(), kStillWidth);
}

TEST_F(AimingAidTest, TheHintPulsesAfterThreeSecondsWithoutAValidTouchUntilTheNextOne) {
    Start();
    game->StepSeconds(2.9);
    EXPECT_FALSE(aid->IsHintDue());
    EXPECT_FALSE(HintVisible());
    game->StepSeconds(0.2);
    EXPECT_TRUE(aid->IsHintDue());
    float faintest = 1, strongest = 0, smallest = 10, largest = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        game->StepFrames(1);
        faintest = std::min(faintest, hint->color.a);
        strongest = std::max(strongest, hint->color.a);
        const float s = hint->transform().LocalScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
        EXPECT_EQ(hint->color.b, hint->color.a);  // (1, 1, a, a)
    }
    // Between clear and solid, and 5 % either way of its size.
    EXPECT_LT(faintest, 0.05f);
    EXPECT_GT(strongest, 0.95f);
    EXPECT_NEAR(smallest, 0.95f, 0.01f);
    EXPECT_NEAR(largest, 1.05f, 0.01f);

    Hold(kValid);
    game->StepFrames(1);
    EXPECT_FALSE(HintVisible());
    EXPECT_FALSE(aid->IsHintDue());
    game->Release();
    game->StepSeconds(2.9);  // the wait starts again after the touch
    EXPECT_FALSE(aid->IsHintDue());
    game->StepSeconds(0.2);
    EXPECT_TRUE(aid->IsHintDue());
}

TEST_F(AimingAidTest, OnlyAValidTouchStopsTheWait) {
    Start();
    game->StepSeconds(1);
    Hold(kInvalid);
    game->StepSeconds(2.1);
    EXPECT_TRUE(aid->IsHintDue());
    EXPECT_EQ(AimerShown(), kStillWidth);
}

TEST_F(AimingAidTest, AValidTouchHeldPastThreeSecondsNeverShowsTheHint) {
    Start();
    Hold(kValid);
    game->StepSeconds(5);
    EXPECT_FALSE(aid->IsHintDue());
    EXPECT_FALSE(HintVisible());
}

TEST_F(AimingAidTest, InATutorialTheAimerAnimatesAlwaysAndTheHintNeverShows) {
    Start(/*tutorial=*/true);
    std::set<float> shown;
    for (int i = 0; i < 60 * 8; ++i) {
        game->StepFrames(1);
        if (i >= 3) shown.insert(AimerShown());  // from its first frame on
        ASSERT_FALSE(HintVisible()) << i;
    }
    EXPECT_EQ(shown, (std::set<float>{1, 2, 3}));
}

TEST(ZoomController, APlaySceneOpensOnItsHud) {
    engine::Canvas* hud = nullptr;
    engine::Canvas* frog = nullptr;
    engine::UIImage* eyes = nullptr;
    engine::SceneTable table;
    table.Add("Zoom", [&](engine::Scene& scene) {
        hud = &scene.CreateEntity("HUD").AddComponent<engine::Canvas>();
        auto& frogEntity = scene.CreateEntity("FrogCanvas");
        frog = &frogEntity.AddComponent<engine::Canvas>();
        frog->enabled = false;
        auto& eyesEntity = scene.CreateEntity("Eyes", &frogEntity);
        eyesEntity.AddComponent<engine::RectTransform>();
        eyes = &eyesEntity.AddComponent<engine::UIImage>();
        auto& zoom = scene.CreateEntity("Zoom").AddComponent<snaptongue::ZoomController>();
        zoom.frogCanvas = frog;
        zoom.HUD = hud;
        zoom.eyes = eyes;
    });
    testsupport::HeadlessGame game(std::move(table), "Zoom");
    game.StepFrames(1);
    EXPECT_TRUE(hud->enabled);
    EXPECT_FALSE(frog->enabled);
    EXPECT_EQ(eyes->color.a, 0);
}

TEST(CameraController, AShakeAskedForBeforeTheFirstFrameReturnsToTheAuthoredPlace) {
    snaptongue::CameraController* shaker = nullptr;
    engine::SceneTable table;
    table.Add("Camera", [&](engine::Scene& scene) {
        auto& camera = scene.CreateEntity("Camera");
        camera.transform().SetPosition({9, 5});
        shaker = &camera.AddComponent<snaptongue::CameraController>();
    });
    testsupport::HeadlessGame game(std::move(table), "Camera");
    shaker->ShakeCamera(0.1f, 0.2f);
    game.StepSeconds(0.3);
    EXPECT_EQ(shaker->transform().Position(), (engine::Vec3{9, 5, 0}));
}

}  // namespace
