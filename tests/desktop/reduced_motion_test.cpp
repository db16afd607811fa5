// Reduced motion: no camera shake, no flashing, no zoom pulse. Each moving effect runs with the
// setting off (it moves) and on (it stays as authored).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/frog/aimer_animation.h"
#include "game/frog/camera_controller.h"
#include "game/frog/power_up_controller.h"
#include "game/ui/twitch.h"
#include "tests/support/headless_game.h"

namespace snaptongue {
namespace {

// Six moving effects are built in one headless scene and watched for 240 frames, once with reduced
// motion off and once with it on. BuildEffects fills Effects with pointers to components that the
// scene owns, so they are good only while the game object lives. The setting is written first,
// then the scene is built, and one frame passes before the shake and the power-up begin, so that
// resting values are read from a settled scene. Each effect has a flag that can only turn true,
// and at the end every flag must be the opposite of the setting.
struct Effects {
    CameraController* camera = nullptr;
    TwitchUiElement* throb = nullptr;
    TwitchText* flashingText = nullptr;
    PowerUpController* powerUps = nullptr;
    AimerAnimation* hint = nullptr;
};

// The RectTransform goes on before the T, so the part already has its layout component when T is
// added. The reference points into the scene, and the entity can be found again by name, which is
// how BuildEffects puts a second component on the same entity.
template <class T>
T& UiPart(engine::Scene& scene, engine::Entity& canvas, const std::string& name) {
    engine::Entity& e = scene.CreateEntity(name, &canvas);
    e.AddComponent<engine::RectTransform>();
    return e.AddComponent<T>();
}

Effects BuildEffects(engine::Scene& scene) {
    Effects fx;
    scene.Build([&] {
        fx.camera = &scene.CreateEntity("Camera").AddComponent<CameraController>();
        engine::Entity& canvas = scene.CreateEntity("Canvas");
        canvas.AddComponent<engine::Canvas>();
        UiPart<engine::UIImage>(scene, canvas, "Banner");
        fx.throb = &scene.FindEntity("Banner")->AddComponent<TwitchUiElement>();
        fx.throb->sizeFactor = 3;
        fx.throb->timeFactor = 1;
        UiPart<engine::UIText>(scene, canvas, "Title");
        fx.flashingText = &scene.FindEntity("Title")->AddComponent<TwitchText>();
        // One text carries both the colour and the size effect, so the test watches its alpha and
        // its scale separately.
        fx.flashingText->twitchColor = fx.flashingText->twitchSize = true;
        fx.flashingText->sizeFactor = 3;
        fx.powerUps = &scene.CreateEntity("PowerUps").AddComponent<PowerUpController>();
        // All three power-up images are wired up, though the test watches only effectHangry.
        fx.powerUps->effectHangry = &UiPart<engine::UIImage>(scene, canvas, "Effect Hangry");
        fx.powerUps->effectSwollen = &UiPart<engine::UIImage>(scene, canvas, "Effect Swollen");
        fx.powerUps->effectFreeze = &UiPart<engine::UIImage>(scene, canvas, "Effect Freeze");
        fx.hint = &scene.CreateEntity("Aimer").AddComponent<AimerAnimation>();
        fx.hint->tapHereImage = &UiPart<engine::UIImage>(scene, canvas, "Tap Here");
        fx.hint->sizeFactor = 3;
    });
    return fx;
}

class ReducedMotion : public ::testing::TestWithParam<bool> {};

TEST_P(ReducedMotion, StopsEveryShakeFlashAndPulse) {
    const bool reduced = GetParam();
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    // Set before any effect exists, so an effect that reads the setting once at its start sees the
    // same value as one that reads it every frame.
    game.engine().settings().SetReducedMotion(reduced);
    const Effects fx = BuildEffects(game.scene());
    game.StepFrames(1);
    // Taken after one frame and before the shake is asked for; a later reading could already
    // include the shake's offset.
    const engine::Vec3 rest = fx.camera->transform().LocalPosition();
    fx.camera->ShakeCamera(1, 0.2f);
    fx.powerUps->SetTongueSpeed();
    game.StepFrames(1);

    const auto* text = fx.flashingText->GetComponent<engine::UIText>();
    const auto* hint = fx.hint->tapHereImage.get();
    const auto* mode = fx.powerUps->effectHangry.get();
    struct Seen {
        const char* effect;
        bool moved = false;
    };
    Seen camera{"camera shake"}, banner{"banner pulse"}, textSize{"text size pulse"},
        flashing{"text flashing"}, powerUp{"power-up pulse"}, hintPulse{"hint pulse"};
    // The power-up and hint images are compared with their own previous frame, not with a scale of
    // 1. The baseline is read one frame after SetTongueSpeed, so a change made in showing the
    // effect does not count as a pulse.
    engine::Vec3 modeScale = mode->transform().LocalScale();
    float hintScale = hint->transform().LocalScale().x;
    // Frame by frame through the shake and past the three idle seconds of the tap-here hint.
    for (int frame = 0; frame < 240; ++frame) {
        game.StepFrames(1);
        // The flag keeps its value once set, so a shake that has settled back to rest by the last
        // frame still counts. The comparison is exact: with reduced motion on, the position may
        // not differ at all.
        camera.moved |= !(fx.camera->transform().LocalPosition() == rest);
        banner.moved |= fx.throb->transform().LocalScale().x != 1;
        textSize.moved |= text->transform().LocalScale().x != 1;
        flashing.moved |= text->color.a != 1;
        powerUp.moved |= !(mode->transform().LocalScale() == modeScale);
        // At 60 frames a second the three idle seconds end near frame 180. Counting starts at
        // frame 201, so the hint's appearance is not taken for a pulse, and 39 frames are left to
        // catch a real one.
        hintPulse.moved |= frame > 200 && hint->transform().LocalScale().x != hintScale;
        modeScale = mode->transform().LocalScale();
        hintScale = hint->transform().LocalScale().x;
    }
    for (const Seen& s : {camera, banner, textSize, flashing, powerUp, hintPulse})
        EXPECT_EQ(s.moved, !reduced) << s.effect;

    if (!reduced) return;
    // The hint still shows, steadily.
    const engine::Color steady = hint->color;
    // Half a second is 30 more frames, after which the alpha must be the same and above zero:
    // hiding the hint does not pass as holding it still.
    game.StepSeconds(0.5);
    EXPECT_GT(hint->color.a, 0);
    EXPECT_EQ(hint->color.a, steady.a);
}

// Bool supplies false and true, which become the test names Off and On.
INSTANTIATE_TEST_SUITE_P(Setting, ReducedMotion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace snaptongue
