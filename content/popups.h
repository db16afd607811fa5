#pragma once
// The overlays a scene carries: the message popup, the loading image, the boss banner, the
// bestiary card, the achievement panel and the level-complete panel. Each gets its own
// canvas; the sorting orders keep the message popup and the loading image on top.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class Entity;
class Scene;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class AchievementUpdater;
class AudioSoundFX;
class CameraController;
class CanvasSlider;
class LevelCompleteCanvas;
class LevelLifeController;
class LevelManager;
class NotificationPopup;
class Popup_Beastiary;
class Popup_BossFight;
class Popup_LoadImage;
class PopupTurns;
class QuitPlayController;
class StarScoreDisplayer;
class WaveScoreDisplayer;
}  // namespace snaptongue

namespace snaptongue::authoring {
struct Place;
}

namespace snaptongue::content {

// The boss banner passes under the bank and the result panel: it has no button, and it goes by
// itself.
enum CanvasOrder : int {
    kCanvasHud = 0,
    kCanvasBossBanner = 5,
    kCanvasBank = 7,
    kCanvasLevelComplete = 10,
    kCanvasTutorialStart = 12,
    kCanvasBestiary = 20,
    kCanvasAchievement = 25,
    kCanvasNotification = 30,
    kCanvasReward = 32,  // over the message popup whose button offered the video
    kCanvasLeaderboards = 33,
    kCanvasPause = 34,
    kCanvasSettings = 35,  // over the pause menu that opened it
    kCanvasQuit = 36,
    kCanvasLoading = 40,
    kCanvasSponsoredClip = 50,  // a video covers everything
    kCanvasFocus = 55,          // the keyboard focus shows on whatever it is
};

// The game's colours for text on the cream panels, and for the dimmer behind a popup.
inline constexpr engine::Color kMenuInk{0.30f, 0.19f, 0.09f, 1};
inline constexpr engine::Color kDimmer{0, 0, 0, 0.45f};

// The sliding panels are built where they rest, above the screen (a multiple of the canvas's
// height, as they reckon it): waiting there, they never sweep across the screen at the start,
// and the first one called slides in.
engine::Vec2 Parked(engine::Entity& canvas, float canvasHeights);

// A modal dialog on its own canvas: a dimmer over the screen, a panel, a title and a body.
struct Dialog {
    engine::Canvas& canvas;
    engine::UIImage& dimmer;
    engine::Entity& panel;
    engine::UIText& header;
    engine::UIText& body;
};
Dialog BuildDialog(engine::Scene& scene, const std::string& name, int sortingOrder,
                   engine::Vec2 size, const std::string& header, const std::string& body);

// How the scene's popups take turns and stand beside the result panel: made with the first
// popup that asks for it.
PopupTurns& ScenePopupTurns(engine::Scene& scene);

NotificationPopup& BuildNotificationPopup(engine::Scene& scene);
// The music on/off button; its picture follows the stored choice.
engine::UIButton& BuildMusicButton(engine::Scene& scene, engine::Entity& parent,
                                   const authoring::Place& place);
Popup_LoadImage& BuildLoadingPopup(engine::Scene& scene);
// The back key's dialog: "Yes" quits, "No" goes on; given a level manager, a "Menu" button
// between them goes back to the level select (in play).
QuitPlayController& BuildQuitDialog(engine::Scene& scene, engine::Ref<LevelManager> menuLevels);
Popup_BossFight& BuildBossBanner(engine::Scene& scene, engine::Ref<CameraController> camera,
                                 engine::Ref<AudioSoundFX> sounds);
// The bestiary card popup; in play it wears the "New bug!" ribbon of a first meeting, on the
// bestiary shelf not.
enum class BestiaryRibbon { NewBug, None };
Popup_Beastiary& BuildBestiary(engine::Scene& scene, BestiaryRibbon wears = BestiaryRibbon::NewBug);
// A panel that drops in to announce something won: its title, a caption (named after
// `captionName`), the icon with "+1" beside it, and the "Collect" button that sends the icon off
// (its action is the caller's).
struct AwardPanel {
    CanvasSlider& slider;
    engine::UIText& caption;
    engine::UIImage& icon;
    engine::UIText& plus1;
    engine::UIButton& button;
};
AwardPanel BuildAwardPanel(engine::Scene& scene, const std::string& name, int sortingOrder,
                           const std::string& title, const std::string& captionName);
AchievementUpdater& BuildAchievementPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                          engine::Ref<LevelManager> levels,
                                          engine::Ref<AudioSoundFX> sounds);

struct LevelCompletePanel {
    LevelCompleteCanvas& panel;
    StarScoreDisplayer& stars;
};
// Its buttons lead on: the level select, replay, and the next level.
LevelCompletePanel BuildLevelCompletePanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                           engine::Ref<LevelLifeController> gate,
                                           engine::Ref<LevelManager> levels);

// A tutorial's: the stars won, the level select, and `nextOption` of the gate to go on.
LevelCompletePanel BuildTutorialResultPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                            engine::Ref<LevelLifeController> gate,
                                            engine::Ref<LevelManager> levels,
                                            const char* nextOption);

// The timer mode's: the best result and the one just played; the level select and replay.
struct TimerResultPanel {
    LevelCompleteCanvas& panel;
    WaveScoreDisplayer& waves;
};
TimerResultPanel BuildTimerResultPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                       engine::Ref<LevelLifeController> gate,
                                       engine::Ref<LevelManager> levels);

}  // namespace snaptongue::content
