// The three tutorial scenes: "Level_Campaign_Tutorial" before the first campaign level, and
// "Level_Hangry_Tutorial Throw" and "Level_Hangry_Tutorial Tap" before the first timer game of
// each aiming method. Each is the play field with one fly, a start popup, a finger that shows
// how to aim, a hint line and a result panel that leads on.

#include <string>

#include "content/authoring.h"
#include "content/menu_parts.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/frog/aimer_animation.h"
#include "game/play/game_manager_tutorial.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/popup_tutorial.h"
#include "game/ui/star_score_displayer.h"
#include "game/ui/world_point_pin.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

struct TutorialScene {
    const char* mode;
    HudLayout hud;
    const char* header;
    const char* body;
    const char* nextOption;  // what the result panel's "Next" asks of the gate
};

// The finger's tip is its pivot; it swings in an arch over the frog's nose, about a point held
// over the field whatever the window's shape.
constexpr Place kFinger{{0.5f, 0.5f}, {0, 0}, {200, 200}, {0.43f, 0.75f}};
constexpr engine::Vec2 kFingerArchTop{9, 3.05f};

void BuildStartPopup(engine::Scene& scene, GameManager_Tutorial& game, const TutorialScene& t) {
    const Dialog dialog =
        BuildDialog(scene, "Tutorial", kCanvasTutorialStart, {1100, 660}, t.header, t.body);
    engine::Entity& panel = dialog.panel;
    engine::Entity& canvas = dialog.canvas.entity();
    auto& popup = canvas.AddComponent<Popup_Tutorial>();
    popup.thisCanvas = &dialog.canvas;
    popup.gameManager_Tutorial = &game;
    const engine::Ref<Popup_Tutorial> start(popup);
    authoring::UiButton(scene, "TutorialStart", panel, {{0.5f, 0.5f}, {0, -220}, {300, 130}},
                        "Start", authoring::Call(start, &Popup_Tutorial::RemovePopup));
    game.tutorialCanvas = popup.thisCanvas;
}

void BuildTutorial(engine::Scene& scene, const TutorialScene& t) {
    const PlayField field = BuildPlayField(scene, t.hud);
    const LevelCompletePanel result =
        BuildTutorialResultPanel(scene, field.save, field.gate, field.levels, t.nextOption);

    auto& game = scene.CreateEntity("GameManager").AddComponent<GameManager_Tutorial>();
    AuthorGameManager(game, scene, field);
    game.mode = t.mode;
    game.levelCompleteCanvas = &result.panel;
    game.starScoreDisplayer = &result.stars;
    game.cam = field.view;
    game.aimerAnimation = field.aimer;

    engine::Entity& hud = *scene.FindEntity("HUD");
    engine::Entity& arch = authoring::UiElement(scene, "FingerArch", hud, {{0, 0}, {}, {0, 0}});
    auto& pin = arch.AddComponent<WorldPointPin>();
    pin.worldPoint = kFingerArchTop;
    pin.cam = field.view;
    auto& finger = authoring::UiPicture(scene, "FingerPointer", arch, kFinger, "finger_pointer");
    finger.enabled = false;  // until the first hint
    game.fingerPointer = &finger;
    game.tutorialText = &authoring::UiLabel(
        scene, "TutorialText", hud, {{0.5f, 0.5f}, {0, 250}, {1500, 100}}, "", {60, kMenuInk});
    BuildStartPopup(scene, game, t);
}

}  // namespace

void BuildCampaignTutorial(engine::Scene& scene) {
    BuildTutorial(scene, {"campaign",
                          {CornerTag::Icon("icon_tongue"), CornerTag::Icon("icon_bug"), false},
                          "Welcome, little frog!",
                          "Press inside the dashed box, aim with the arrow, and let go to throw "
                          "your tongue. Eat the fly!",
                          "replay"});
}

void BuildHangryThrowTutorial(engine::Scene& scene) {
    BuildTutorial(scene, {"hangry throw",
                          {CornerTag::Word("Practice"), CornerTag::Icon("icon_bug"), false},
                          "Hangry Mode",
                          "Eat as many bugs as you can before the clock runs out: every bug "
                          "adds time. Warm up on this fly!",
                          "hangry"});
}

void BuildHangryTapTutorial(engine::Scene& scene) {
    BuildTutorial(scene, {"hangry tap",
                          {CornerTag::Word("Practice"), CornerTag::Icon("icon_bug"), false},
                          "Hangry Mode: Tap",
                          "Tap where the fly will be and your tongue snaps there. Every bug "
                          "adds time to the clock. Warm up on this fly!",
                          "hangry"});
}

}  // namespace snaptongue::content
