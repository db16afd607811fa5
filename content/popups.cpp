/*
 * Builds the dialogs, banners and result panels that lie over the game or a menu. A popup's
 * builder makes a canvas at its sorting order, fills it with pictures and labels, and stores
 * pointers to the parts in a controller component that works them afterwards. Popups that take
 * turns share the scene's one PopupTurns and register there the part that may stand beside a
 * result panel, with their dimmer if they have one. Sliding panels start at a parked place
 * reckoned from the canvas height. The three result panels are put together from the same helpers
 * for frame, stars, life line and buttons.
 */
#include "content/popups.h"

#include <functional>
#include <string>

#include "content/authoring.h"
#include "content/bestiary_cards.h"
#include "content/power_up_pictures.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/music_settings.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/life_loss_notice.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/popup_load_image.h"
#include "game/ui/popup_turns.h"
#include "game/ui/star_score_displayer.h"
#include "game/ui/twitch.h"
#include "game/ui/wave_score_displayer.h"

namespace snaptongue::content {

using authoring::Call;
using authoring::Place;
using authoring::TextStyle;

namespace {

constexpr engine::Color kAwardInk{0.11f, 0.31f, 0.54f, 1};
// Wider than any screen, so only the card in the middle is in view.
constexpr float kCardSpacing = 2000;

// A card, at its place in the strip.
engine::Entity& BuildCard(engine::Scene& scene, engine::Entity& strip, int number) {
    // Card numbers start at 1 and places at 0, so card 1 sits at the strip's own centre and card 3
    // at x = 4000.
    const int index = number - 1;
    const Card card = BestiaryCard(number);
    const std::string n = std::to_string(number);
    auto& frame = authoring::UiPicture(
        scene, "Card " + n, strip, {{0.5f, 0.5f}, {kCardSpacing * index, 0}, {520, 660}}, "card");
    engine::Entity& e = frame.entity();
    auto& picture = authoring::UiPicture(scene, "Card Picture " + n, e,
                                         {{0.5f, 0.5f}, {0, 125}, {300, 250}}, card.image);
    // Fits a picture of another shape inside the 300 by 250 box instead of stretching it to fill
    // the box.
    picture.preserveAspect = true;
    authoring::UiLabel(scene, "Card Name " + n, e, {{0.5f, 0.5f}, {0, -140}, {480, 80}},
                       std::string(card.name), {46, kMenuInk});
    authoring::UiLabel(scene, "Card Hint " + n, e, {{0.5f, 0.5f}, {0, -230}, {460, 90}},
                       std::string(card.hint), {30, kMenuInk});
    return e;
}

}  // namespace

// The starting place of a sliding panel, as an offset in y only: with a rest area 1000 high, 2
// canvas heights give {0, 2000}. It is worked out once, from the screen size at the time of
// building. The entity must be one made as a canvas, since its Canvas component is looked up here.
engine::Vec2 Parked(engine::Entity& canvas, float canvasHeights) {
    const auto* area = canvas.GetComponent<engine::Canvas>();
    return {0, canvasHeights * CanvasSlider::RestArea(area, canvas.engine().ScreenSize()).y};
}

engine::UIButton& BuildMusicButton(engine::Scene& scene, engine::Entity& parent,
                                   const authoring::Place& place) {
    auto& picture = authoring::UiPicture(scene, "MusicButton", parent, place, "music_on");
    // The picture has to catch taps for the button on the same entity to receive them.
    picture.raycastTarget = true;
    auto& settings = picture.entity().AddComponent<MusicSettings>();
    // The order matters: the off picture is first, the on picture second.
    settings.musicButtonSprite = {authoring::ImageSprite(scene, "music_off"),
                                  authoring::ImageSprite(scene, "music_on")};
    auto& button = picture.entity().AddComponent<engine::UIButton>();
    button.onClick = Call(engine::Ref<MusicSettings>(settings), &MusicSettings::ToggleMusic);
    return button;
}

// The bare shell of a dialog: it has no buttons and no controller. The caller gets the parts back,
// adds its own buttons to the panel and hands the rest to whatever shows the dialog.
Dialog BuildDialog(engine::Scene& scene, const std::string& name, int sortingOrder,
                   engine::Vec2 size, const std::string& header, const std::string& body) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, name + "Canvas", sortingOrder);
    engine::UIImage& dimmer = authoring::UiFill(scene, name + "Dimmer", canvas, kDimmer);
    engine::Entity& panel =
        authoring::UiPicture(scene, name + "Panel", canvas, {{0.5f, 0.5f}, {0, 0}, size}, "panel")
            .entity();
    // Labels are placed from the panel's centre, so distances from its upper edge start at half
    // the height. For the notification, 640 high, `top` is 320: the header lands at y = 200, and
    // the text at y = 20 with a height of 640 * 0.35 = 224.
    const float top = size.y / 2;
    engine::UIText& title = authoring::UiLabel(scene, name + "Header", panel,
                                               {{0.5f, 0.5f}, {0, top - 120}, {size.x - 100, 110}},
                                               header, {64, kMenuInk});
    engine::UIText& text = authoring::UiLabel(
        scene, name + "Text", panel, {{0.5f, 0.5f}, {0, top - 300}, {size.x - 140, size.y * 0.35f}},
        body, {42, kMenuInk});
    return {*canvas.GetComponent<engine::Canvas>(), dimmer, panel, title, text};
}

// Looks for an existing one first, so the builders can run in any order and still share it. With
// two in a scene, neither would know of the popups placed with the other.
PopupTurns& ScenePopupTurns(engine::Scene& scene) {
    if (auto* turns = scene.FindObjectOfType<PopupTurns>(true)) return *turns;
    return scene.CreateEntity("PopupTurns").AddComponent<PopupTurns>();
}

namespace {

// A popup that takes its turn, and what of it stands beside the result panel.
void TakesTurns(engine::Scene& scene, engine::Component& popup, engine::Entity& content,
                engine::UIImage& dimmer) {
    // `popup` is whichever component takes the turn, a controller or a slider. The dimmer is given
    // apart from the content because it covers the screen and is not part of what stands beside
    // the panel. An award has no dimmer, so its builder calls Place itself.
    ScenePopupTurns(scene).Place(popup, {content.GetComponent<engine::RectTransform>(), &dimmer});
}

}  // namespace

NotificationPopup& BuildNotificationPopup(engine::Scene& scene) {
    const Dialog dialog =
        BuildDialog(scene, "Notification", kCanvasNotification, {1000, 640}, "", "");
    engine::Entity& panel = dialog.panel;
    // The controller gets an entity of its own outside the canvas, so switching the canvas off
    // does not switch off the controller with it.
    auto& popup = scene.CreateEntity("NotificationPopup").AddComponent<NotificationPopup>();
    popup.notificationCanvas = &dialog.canvas;
    popup.notificationHeader = &dialog.header;
    popup.notificationText = &dialog.body;
    popup.popupTurns = &ScenePopupTurns(scene);
    TakesTurns(scene, popup, panel, dialog.dimmer);
    // The two buttons mirror each other about the middle: with centres at -170 and 170 and a width
    // of 300 they leave 40 between them. Only this one has its action from the start.
    popup.okButton = &authoring::UiButton(
        scene, "NotificationOK", panel, {{0.5f, 0.5f}, {-170, -205}, {300, 120}}, "OK",
        Call(engine::Ref<NotificationPopup>(popup), &NotificationPopup::RemovePopup));
    // BuildRewardOffers makes this the scene's rewarded-video button.
    popup.adButton = &authoring::UiButton(scene, "NotificationAd", panel,
                                          {{0.5f, 0.5f}, {170, -205}, {300, 120}}, "Watch", nullptr,
                                          "button_ad", 24);
    return popup;
}

// Unlike the notification, this popup is not placed with PopupTurns; its sorting order alone
// settles what it lies over.
Popup_LoadImage& BuildLoadingPopup(engine::Scene& scene) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, "LoadingCanvas", kCanvasLoading);
    authoring::UiFill(scene, "LoadingDimmer", canvas, kDimmer);
    auto& popup = scene.CreateEntity("Popup_LoadImage").AddComponent<Popup_LoadImage>();
    popup.notificationCanvas = canvas.GetComponent<engine::Canvas>();
    popup.loadImage = &authoring::UiPicture(scene, "LoadImage", canvas,
                                            {{0.5f, 0.5f}, {0, 0}, {200, 200}}, "loading");
    return popup;
}

// The banner gets no dimmer and is not placed with PopupTurns, so the field behind it stays
// bright.
Popup_BossFight& BuildBossBanner(engine::Scene& scene, engine::Ref<CameraController> camera,
                                 engine::Ref<AudioSoundFX> sounds) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, "BossFightCanvas", kCanvasBossBanner);
    engine::Entity& banner = authoring::UiPicture(scene, "BossBanner", canvas,
                                                  {{0.5f, 0.5f}, {0, 250}, {1100, 290}}, "banner")
                                 .entity();
    auto& popup = scene.CreateEntity("Popup_BossFight").AddComponent<Popup_BossFight>();
    popup.notificationCanvas = canvas.GetComponent<engine::Canvas>();
    // Inside the ribbon's inner border (78 % of its width) on one line, "Death's-Head Moth" too.
    popup.notificationText =
        &authoring::UiLabel(scene, "BossName", banner, {{0.5f, 0.5f}, {0, 4}, {820, 200}}, "",
                            {80, engine::Color::White()});
    // The banner throbs while it shows: 4 % either way, a cycle of about a second.
    auto& throb = banner.AddComponent<TwitchUiElement>();
    throb.sizeFactor = 4;
    throb.timeFactor = 25;
    popup.cameraController = camera;
    popup.audioSoundFX = sounds;
    return popup;
}

// Three nested levels move separately: the full-screen panel slides in and out and carries the
// dimmer with it, the card inside it can stand beside a result panel, and the strip inside the
// card brings one bug's card into the middle. Merging two of them would make two movers write to
// one position.
Popup_Beastiary& BuildBestiary(engine::Scene& scene, BestiaryRibbon wears) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, "BeastiaryCanvas", kCanvasBestiary);
    // The whole screen, whatever its shape and what the device hides of it, so that its dimmer
    // leaves no edge bright.
    engine::Entity& panel = authoring::UiSpan(
        scene, "BeastiaryPopup", canvas,
        {{0, 0}, {1, 1}, Parked(canvas, CanvasSlider::kRestScreenHeights), {}, {0.5f, 0.5f}, true});
    auto& slider = panel.AddComponent<CanvasSlider>();
    slider.slideFromTop = true;
    slider.popupTurns = &ScenePopupTurns(scene);
    engine::UIImage& dimmer = authoring::UiFill(scene, "BeastiaryDimmer", panel, kDimmer);
    // The title, the card and its button: what stands beside a result panel.
    engine::Entity& card =
        authoring::UiElement(scene, "BeastiaryCard", panel, {{0.5f, 0.5f}, {0, 0}, {620, 1000}});
    // The card is registered and not the full-screen panel, since only something 620 wide can
    // stand beside another panel.
    TakesTurns(scene, slider, card, dimmer);
    // White on the red ribbon: over the sky's light clouds white alone is hard to read.
    engine::Entity& ribbon = authoring::UiPicture(scene, "BeastiaryRibbon", card,
                                                  {{0.5f, 0.5f}, {0, 372}, {680, 170}}, "banner")
                                 .entity();
    auto& title =
        authoring::UiLabel(scene, "BeastiaryTitle", ribbon, {{0.5f, 0.5f}, {0, 4}, {540, 110}},
                           "New bug!", {70, engine::Color::White()});
    auto& bounce = title.entity().AddComponent<TwitchText>();
    bounce.twitchSize = true;
    bounce.sizeFactor = 5;
    bounce.timeFactor = 20;
    // The ribbon is built either way and then switched off when not wanted; the title goes with
    // it, being its child.
    ribbon.SetActive(wears == BestiaryRibbon::NewBug);
    // Has no size of its own, as it serves only as the common parent: the cards are placed from
    // its centre, so moving it moves them all.
    engine::Entity& strip =
        authoring::UiElement(scene, "BeastiaryStrip", card, {{0.5f, 0.5f}, {0, -30}, {0, 0}});
    auto& popup = scene.CreateEntity("Popup_Beastiary").AddComponent<Popup_Beastiary>();
    // Counts from 1 because BuildCard takes a card number and not an index.
    for (int n = 1; n <= Popup_Beastiary::kCards; ++n) {
        engine::Entity& c = BuildCard(scene, strip, n);
        // The first two cards are enough to find the rest: the distance between them, 2000, is the
        // step from any card to the next.
        if (n == 1) popup.bug1 = c.GetComponent<engine::RectTransform>();
        if (n == 2) popup.bug2 = c.GetComponent<engine::RectTransform>();
    }
    popup.panel = strip.GetComponent<engine::RectTransform>();
    popup.canvasSlider = &slider;
    // OK goes straight to the slider, so closing is the panel sliding out, and Popup_Beastiary is
    // not called by the tap.
    authoring::UiButton(scene, "BeastiaryOK", card, {{0.5f, 0.5f}, {0, -452}, {300, 120}}, "OK",
                        Call(engine::Ref<CanvasSlider>(slider), &CanvasSlider::ExitCanvas));
    return popup;
}

// A shell that the caller completes: the caption starts empty and Collect has no action, so until
// `button.onClick` is set a tap on it does nothing. `name` prefixes the entities' names, which
// keeps two award panels in one scene apart.
AwardPanel BuildAwardPanel(engine::Scene& scene, const std::string& name, int sortingOrder,
                           const std::string& title, const std::string& captionName) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, name + "Canvas", sortingOrder);
    // Holds no picture itself. It is as large as the frame inside it, 860 by 560, so that the
    // slide and the shift beside a result panel each have a rect of their own.
    engine::Entity& slide = authoring::UiElement(
        scene, name + "Panel", canvas,
        {{0.5f, 0.5f}, Parked(canvas, CanvasSlider::kRestScreenHeights), {860, 560}});
    auto& slider = slide.AddComponent<CanvasSlider>();
    slider.slideFromTop = true;
    slider.popupTurns = &ScenePopupTurns(scene);
    // What is drawn, in the slider: it stands beside a result panel while the slider slides.
    engine::Entity& panel = authoring::UiPicture(scene, name + "Frame", slide,
                                                 {{0.5f, 0.5f}, {0, 0}, {860, 560}}, "panel_award")
                                .entity();
    // It dims nothing: an award comes over a result panel, a menu or the game going on.
    ScenePopupTurns(scene).Place(slider, {panel.GetComponent<engine::RectTransform>(), nullptr});
    authoring::UiLabel(scene, name + "Title", panel, {{0.5f, 0.5f}, {0, 185}, {800, 90}}, title,
                       {60, kAwardInk});
    auto& caption = authoring::UiLabel(scene, name + captionName, panel,
                                       {{0.5f, 0.5f}, {0, 95}, {780, 80}}, "", {46, kAwardInk});
    // The picture is only a starting value; BuildAchievementPanel hands the icon to its updater
    // together with the sprites that can replace it.
    auto& icon =
        authoring::UiPicture(scene, name + "Icon", panel, {{0.5f, 0.5f}, {-70, -40}, {150, 150}},
                             kPowerUpPictures.hangry);
    auto& plus1 = authoring::UiLabel(scene, name + "Plus1", panel,
                                     {{0.5f, 0.5f}, {70, -40}, {140, 100}}, "+1", {64, kAwardInk});
    auto& button = authoring::UiButton(scene, name + "Collect", panel,
                                       {{0.5f, 0.5f}, {0, -190}, {320, 120}}, "Collect", nullptr);
    return {slider, caption, icon, plus1, button};
}

AchievementUpdater& BuildAchievementPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                          engine::Ref<LevelManager> levels,
                                          engine::Ref<AudioSoundFX> sounds) {
    const AwardPanel award =
        BuildAwardPanel(scene, "Achievement", kCanvasAchievement, "Achievement!", "Name");
    auto& updater = scene.CreateEntity("AchievementUpdater").AddComponent<AchievementUpdater>();
    updater.accessSaveData = save;
    updater.levelManager = levels;
    updater.audioSoundFX = sounds;
    // AwardPanel holds references, so these are the addresses of the components in the scene and
    // outlast the local `award`.
    updater.canvasSlider = &award.slider;
    updater.achievementName = &award.caption;
    updater.iconWon = &award.icon;
    updater.plus1 = &award.plus1;
    SetPowerUpSprites(scene, updater);
    // Gold is set separately, after the helper that sets the power-up sprites.
    updater.goldSprite = authoring::ImageSprite(scene, kPowerUpPictures.gold);
    updater.startAnimationGoButton = &award.button;
    // Set here and not in BuildAwardPanel because the action needs the updater, which does not
    // exist until the panel has been built.
    award.button.onClick =
        Call(engine::Ref<AchievementUpdater>(updater), &AchievementUpdater::StartAnimation);
    return updater;
}

namespace {

// The panel that drops in at the end of a level, with its text at a size that fits the
// mode's longest ("Nope" or "New High Score") beside the music button.
struct PanelFrame {
    // Both members refer to one entity: `canvas` is the LevelCompleteCanvas component on `panel`,
    // not the engine canvas that the panel hangs from.
    engine::Entity& panel;
    LevelCompleteCanvas& canvas;
};

PanelFrame BuildPanelFrame(engine::Scene& scene, float textSize) {
    engine::Entity& canvas =
        authoring::MakeCanvas(scene, "LevelCompleteCanvas", kCanvasLevelComplete);
    // The panel starts parked and its children are placed from its centre, so the usable area is x
    // from -500 to 500 and y from -380 to 380. The callers' offsets rely on this size.
    engine::Entity& e = authoring::UiElement(
        scene, "LevelCompletePanel", canvas,
        {{0.5f, 0.5f}, Parked(canvas, LevelCompleteCanvas::kRestScreenHeights), {1000, 760}});
    e.AddComponent<engine::UIImage>(authoring::ImageSprite(scene, "panel"));
    auto& panel = e.AddComponent<LevelCompleteCanvas>();
    panel.completeCanvas = canvas.GetComponent<engine::Canvas>();
    // The label's box reaches x = 450, while the music button begins at 500 - 70 - 50 = 380. The
    // boxes overlap, so it is the text size that keeps the words clear of the button; try the
    // longest text before raising it.
    panel.win_lose_text = &authoring::UiLabel(
        scene, "WinLoseText", e, {{0.5f, 0.5f}, {0, 270}, {900, 140}}, "", {textSize, kMenuInk});
    BuildMusicButton(scene, e, {{1, 1}, {-70, -70}, {100, 100}});
    return {e, panel};
}

// The gate is looked up at each press, and a press does nothing if the Ref gives null. `option` is
// kept as a bare pointer and made into a string only on the press, so it must outlive the button,
// as a string literal does.
std::function<void()> PressOption(engine::Ref<LevelLifeController> gate, const char* option) {
    return [gate, option] {
        if (LevelLifeController* g = gate.get()) g->LevelSelectButtonPress(std::string(option));
    };
}

// Back to the level select, and the same level again.
void BuildMenuAndReplay(engine::Scene& scene, engine::Entity& panel,
                        engine::Ref<LevelLifeController> gate, engine::Ref<LevelManager> levels,
                        float menuX, float replayX) {
    // Only the x places are the caller's, because the number of buttons differs: -300 and 0 leave
    // room for Next at 300, while -170 and 170 suit a row of two. Menu calls the level manager
    // directly; Replay goes through the gate.
    authoring::UiButton(scene, "MenuButton", panel, {{0.5f, 0.5f}, {menuX, -250}, {260, 120}},
                        "Menu", Call(levels, &LevelManager::LevelSelectCanvas_Load));
    authoring::UiButton(scene, "ReplayButton", panel, {{0.5f, 0.5f}, {replayX, -250}, {260, 120}},
                        "Replay", PressOption(gate, "replay"));
}

}  // namespace

namespace {

// The stars just won, and above them the level's saved best when `best` is set.
StarScoreDisplayer& BuildStarRows(engine::Scene& scene, engine::Entity& e,
                                  engine::Ref<AccessSaveData> save, bool best) {
    // The displayer goes on the panel's own entity. Without `best` its three highScoreStar fields
    // stay unset, though it still receives the save and both star sprites.
    auto& stars = e.AddComponent<StarScoreDisplayer>();
    stars.accessSaveData = save;
    stars.emptyStar = authoring::ImageSprite(scene, "star_empty");
    stars.fullStar = authoring::ImageSprite(scene, "star_full");
    if (best) {
        authoring::UiLabel(scene, "BestLabel", e, {{0.5f, 0.5f}, {-205, 150}, {160, 70}}, "Best",
                           {40, kMenuInk});
    }
    // The entries point at the displayer's own fields, so storing through entry i sets star i + 1,
    // which is also the number in the entity's name.
    engine::Ref<engine::UIImage>* bestRow[] = {&stars.highScoreStar1, &stars.highScoreStar2,
                                               &stars.highScoreStar3};
    engine::Ref<engine::UIImage>* result[] = {&stars.newScoreStar1, &stars.newScoreStar2,
                                              &stars.newScoreStar3};
    // The best row lands at x = -70, 10 and 90, to the right of its label. The new stars land at
    // -200, 0 and 200, the middle one 20 higher than its neighbours. All of them start out empty.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (best) {
            *bestRow[i] = &authoring::UiPicture(scene, "BestStar" + n, e,
                                                {{0.5f, 0.5f}, {-70.0f + 80 * i, 150}, {72, 72}},
                                                "star_empty");
        }
        *result[i] = &authoring::UiPicture(
            scene, "NewStar" + n, e,
            {{0.5f, 0.5f}, {-200.0f + 200 * i, i == 1 ? 10.0f : -10.0f}, {180, 180}}, "star_empty");
    }
    return stars;
}

// Between the stars and the buttons: the life a loss takes, and when the next one comes.
void BuildLifeLossLine(engine::Scene& scene, engine::Entity& panel,
                       engine::Ref<AccessSaveData> save) {
    // The row is 64 high round y = -148, so it fills -180 to -116. That fits between the new
    // stars, which end at -10 - 90 = -100, and the buttons, which begin at -250 + 60 = -190; there
    // is little room to move any of the three.
    auto& notice = panel.AddComponent<LifeLossNotice>();
    notice.accessSaveData = save;
    notice.heart = &authoring::UiPicture(scene, "LifeLossHeart", panel,
                                         {{0.5f, 0.5f}, {-250, -148}, {64, 64}}, "icon_life");
    notice.count = &authoring::UiLabel(scene, "LifeLossCount", panel,
                                       {{0.5f, 0.5f}, {-190, -148}, {60, 64}}, "", {48, kMenuInk});
    notice.details = &authoring::UiLabel(scene, "LifeLossDetails", panel,
                                         {{0.5f, 0.5f}, {60, -148}, {440, 60}}, "", {38, kMenuInk});
}

}  // namespace

// The fullest of the three panels, with the best row, the life line and three buttons. Buttons 260
// wide at -300, 0 and 300 leave 40 between them and 70 to the panel's sides.
LevelCompletePanel BuildLevelCompletePanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                           engine::Ref<LevelLifeController> gate,
                                           engine::Ref<LevelManager> levels) {
    const PanelFrame frame = BuildPanelFrame(scene, 110);
    engine::Entity& e = frame.panel;
    StarScoreDisplayer& stars = BuildStarRows(scene, e, save, true);
    BuildLifeLossLine(scene, e, save);
    BuildMenuAndReplay(scene, e, gate, levels, -300, 0);
    // The Next button is stored in the star displayer and not in the panel's canvas component, so
    // the displayer has to be made first.
    stars.nextLevel =
        &authoring::UiButton(scene, "NextButton", e, {{0.5f, 0.5f}, {300, -250}, {260, 120}},
                             "Next", PressOption(gate, "next"));
    return {frame.canvas, stars};
}

// Leaves out the best row, the life line and Replay, so Next moves in to 170 to balance Menu at
// -170. `nextOption` is passed on to PressOption as a pointer and must stay valid as long as the
// button does.
LevelCompletePanel BuildTutorialResultPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                            engine::Ref<LevelLifeController> gate,
                                            engine::Ref<LevelManager> levels,
                                            const char* nextOption) {
    const PanelFrame frame = BuildPanelFrame(scene, 96);
    engine::Entity& e = frame.panel;
    StarScoreDisplayer& stars = BuildStarRows(scene, e, save, false);
    authoring::UiButton(scene, "MenuButton", e, {{0.5f, 0.5f}, {-170, -250}, {260, 120}}, "Menu",
                        Call(levels, &LevelManager::LevelSelectCanvas_Load));
    stars.nextLevel =
        &authoring::UiButton(scene, "NextButton", e, {{0.5f, 0.5f}, {170, -250}, {260, 120}},
                             "Next", PressOption(gate, nextOption));
    return {frame.canvas, stars};
}

// Shows wave numbers in place of star rows, through a WaveScoreDisplayer, and has no Next button.
// Its text size, 84, is the smallest of the three panels.
TimerResultPanel BuildTimerResultPanel(engine::Scene& scene, engine::Ref<AccessSaveData> save,
                                       engine::Ref<LevelLifeController> gate,
                                       engine::Ref<LevelManager> levels) {
    const PanelFrame frame = BuildPanelFrame(scene, 84);
    engine::Entity& e = frame.panel;
    auto& waves = e.AddComponent<WaveScoreDisplayer>();
    waves.accessSaveData = save;
    waves.emptyStar = authoring::ImageSprite(scene, "star_empty");
    waves.fullStar = authoring::ImageSprite(scene, "star_full");
    authoring::UiLabel(scene, "BestLabel", e, {{0.5f, 0.5f}, {-80, 150}, {160, 70}}, "Best",
                       {40, kMenuInk});
    waves.highWave = &authoring::UiLabel(scene, "HighWave", e, {{0.5f, 0.5f}, {60, 150}, {160, 70}},
                                         "", {48, kMenuInk});
    authoring::UiPicture(scene, "NewWaveIcon", e, {{0.5f, 0.5f}, {-130, 0}, {150, 150}},
                         "icon_bug");
    // Like the best wave above, the number starts empty and is left to the displayer. Its box ends
    // at y = -85, which keeps it clear of the life line that starts at -116.
    waves.newWave = &authoring::UiLabel(scene, "NewWave", e, {{0.5f, 0.5f}, {70, 0}, {260, 170}},
                                        "", {150, kMenuInk});
    BuildLifeLossLine(scene, e, save);
    BuildMenuAndReplay(scene, e, gate, levels, -170, 170);
    return {frame.canvas, waves};
}

}  // namespace snaptongue::content
