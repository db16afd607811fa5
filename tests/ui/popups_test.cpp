/*
 * Runs the popups in a headless game and checks what they show, when they show it and when they
 * leave. Each test that needs a scene builds a small one in a callback, which fills in pointers to
 * the components under test; then it calls the popup, steps the clock and looks at canvases, texts
 * and positions. The pointers belong to the scene, so `game` has to be kept alive to the end of
 * the test even where it is not used again. Step lengths are chosen to fall just before or just
 * after a timer's end, so changing a duration in a popup means working these sums out anew.
 */
#include "content/popups.h"

#include <gtest/gtest.h>

#include <string>

#include "content/authoring.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/camera_controller.h"
#include "game/ui/achievement_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/popup_load_image.h"
#include "game/ui/popup_tutorial.h"
#include "game/ui/tutorial_start.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

using authoring::Place;

// --- NotificationPopup -------------------------------------------------------------------

struct PopupParts {
    NotificationPopup* popup = nullptr;
    // Stays null when the popup is built without an ad button; AdShown must not be called then.
    engine::UIButton* ad = nullptr;
};

// Wires a popup by hand to a canvas, an OK button and two empty labels. The popup sits on an
// entity of its own, outside the canvas that it shows and hides.
PopupParts BuildPopup(engine::Scene& scene, bool withAdButton) {
    PopupParts parts;
    engine::Entity& canvas = authoring::MakeCanvas(scene, "Canvas", 0);
    auto& popup = scene.CreateEntity("Popup").AddComponent<NotificationPopup>();
    popup.notificationCanvas = canvas.GetComponent<engine::Canvas>();
    popup.okButton = &authoring::UiButton(scene, "OK", canvas, {}, "OK", nullptr);
    if (withAdButton)
        popup.adButton = parts.ad = &authoring::UiButton(scene, "Ad", canvas, {}, "Ad", nullptr);
    popup.notificationHeader = &authoring::UiLabel(scene, "Header", canvas, {}, "");
    popup.notificationText = &authoring::UiLabel(scene, "Body", canvas, {}, "");
    parts.popup = &popup;
    return parts;
}

// Asks for both parts, because the button component takes the presses while the image is what is
// drawn. A false result therefore means that at least one of them is off.
bool AdShown(const PopupParts& p) {
    return p.ad->enabled && p.ad->entity().GetComponent<engine::UIImage>()->enabled;
}

// One row of the table below; the pointer to member lets a single loop call the different
// messages.
struct Message {
    void (NotificationPopup::*show)();
    const char* title;
    const char* body;
    bool showsAdButton;
};

// One popup goes through all the rows, so what a message leaves behind would show up in the next.
// The second row wants no ad button right after a row that had one, which holds only if
// RemovePopup turned it off.
TEST(NotificationPopup, EachMessageShowsItsTitleBodyAndAdButton) {
    const Message messages[] = {
        {&NotificationPopup::OutOfLives, "Out of lives", "Wait for the life timer or watch an ad!",
         true},
        {&NotificationPopup::PurchaseFail, "Oh no, redemption failed",
         "Appears you do not have enough stars.  Go get some!", false},
        {&NotificationPopup::TryPowerUps, "Try using a Power Up",
         "Power Ups can be very helpful!  Get free power ups from watching an ad.", true},
        {&NotificationPopup::TestVersionWarning, "TEST Warning",
         "This is a development build utilizing test versioning!", false},
        {&NotificationPopup::NotSignedIn, "Not Signed in!",
         "Please Sign in to Google Play Services", false},
    };
    PopupParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildPopup(s, true); });
    // Looked at before a frame is stepped: the popup is already hidden when the scene has been
    // built.
    EXPECT_FALSE(p.popup->IsShown());
    EXPECT_FALSE(AdShown(p));
    for (const Message& m : messages) {
        // Names the row in a failure, as the lines below are the same for each.
        SCOPED_TRACE(m.title);
        (p.popup->*m.show)();
        EXPECT_TRUE(p.popup->IsShown());
        EXPECT_EQ(p.popup->notificationHeader->text, m.title);
        EXPECT_EQ(p.popup->notificationText->text, m.body);
        EXPECT_EQ(AdShown(p), m.showsAdButton);
        p.popup->RemovePopup();
        EXPECT_FALSE(p.popup->IsShown());
        EXPECT_FALSE(p.popup->okButton->enabled);
        EXPECT_EQ(p.popup->notificationHeader->text, "");
    }
}

// Here RemovePopup is not called between the messages. PurchaseFail shows no ad button of its own,
// as the table above has it, so the button seen here is the one left on by OutOfLives, and
// SetMessage leaves it on as well.
TEST(NotificationPopup, TheAdButtonStaysUnderALaterMessageUntilOk) {
    PopupParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildPopup(s, true); });
    p.popup->OutOfLives();
    p.popup->PurchaseFail();
    EXPECT_EQ(p.popup->notificationHeader->text, "Oh no, redemption failed");
    EXPECT_TRUE(AdShown(p));
    p.popup->SetMessage("Hangry Mode", "Increased Tongue Speed. Quick to Shoot, quick to recoil.");
    EXPECT_EQ(p.popup->notificationText->text,
              "Increased Tongue Speed. Quick to Shoot, quick to recoil.");
    EXPECT_TRUE(AdShown(p));
}

TEST(NotificationPopup, ApplePlayersAreToldAboutGameCenter) {
    PopupParts p;
    testsupport::HeadlessOptions options;
    // Has to be set before OneScene, which hands the options to the game as it is made.
    options.platform = engine::Platform::IPadPlayer;
    auto game = OneScene([&](engine::Scene& s) { p = BuildPopup(s, false); }, options);
    p.popup->NotSignedIn();  // without an ad button, too
    EXPECT_EQ(p.popup->notificationText->text, "Enable Apple GameCenter to view Leaderboard");
}

// The message is asked for before the first frame. A popup that hid its canvas in its first frames
// would wipe it out, and the two steps give it the chance to.
TEST(NotificationPopup, AMessageAskedForWhileTheSceneStartsStaysShown) {
    PopupParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildPopup(s, false); });
    p.popup->TestVersionWarning();  // as the save service's start does
    game->StepFrames(2);
    EXPECT_TRUE(p.popup->IsShown());
}

// --- PopupTurns --------------------------------------------------------------------------

TEST(PopupTurns, OnePopupAtATimeTheOthersInTheOrderAsked) {
    NotificationPopup* message = nullptr;
    Popup_Beastiary* card = nullptr;
    AchievementUpdater* award = nullptr;
    // These are the builders from the game's content, not the hand-made ones in this file, so the
    // popups take turns as they are really wired.
    auto game = OneScene([&](engine::Scene& s) {
        message = &content::BuildNotificationPopup(s);
        card = &content::BuildBestiary(s);
        award = &content::BuildAchievementPanel(s, nullptr, nullptr, nullptr);
    });
    CanvasSlider& cardPanel = *card->canvasSlider;
    CanvasSlider& awardPanel = *award->canvasSlider;
    // The card finds nothing in view and shows at once; the message and then the award ask while
    // it is up and have to wait.
    card->ShowBugNumber("gnat");
    message->OutOfLives();
    awardPanel.ActivateCanvas();
    awardPanel.ActivateCanvas();  // asked again while it waits: still one turn
    EXPECT_TRUE(cardPanel.IsVisible());
    EXPECT_FALSE(message->IsShown());
    EXPECT_FALSE(awardPanel.IsVisible());

    // Leaving takes time: the message is still held back after 0.05 s and is there after 0.11 s in
    // all.
    cardPanel.ExitCanvas();
    game->StepSeconds(0.05);
    EXPECT_FALSE(message->IsShown());  // the card is still on its way out
    game->StepSeconds(0.06);
    EXPECT_TRUE(message->IsShown());
    EXPECT_EQ(message->notificationHeader->text, "Out of lives");
    // A second message while the first is in view takes its place at once.
    message->PurchaseFail();
    EXPECT_EQ(message->notificationHeader->text, "Oh no, redemption failed");
    EXPECT_FALSE(awardPanel.IsVisible());

    // The message goes without a slide, so the award has its turn in the same call, with no frame
    // stepped.
    message->RemovePopup();
    EXPECT_TRUE(awardPanel.IsVisible());
    awardPanel.ExitCanvas();
    game->StepSeconds(0.2);
    // This also proves the single turn of the award: a second one would have brought it back after
    // its exit, and the card would have had to wait.
    card->ShowBugNumber("gnat");  // nothing in view: at once
    EXPECT_TRUE(cardPanel.IsVisible());
}

// --- Popup_Beastiary ---------------------------------------------------------------------

TEST(Popup_Beastiary, KeysGiveTheirCardsAndAnythingElseNone) {
    // Cards are numbered from 1 and 0 means none. The last five keys are near misses (another
    // case, a shortened key, a longer one, an empty one, a trailing space), so the match must be
    // exact.
    const std::pair<const char*, int> cards[] = {
        {"regular", 1},   {"hangry", 2},   {"mosquito", 4},  {"lightingbug", 5},
        {"dragonfly", 7}, {"DH", 14},      {"queenbee", 17}, {"imperialmoth", 20},
        {"Regular", 0},   {"lighting", 0}, {"hangryfly", 0}, {"", 0},
        {"regular ", 0},
    };
    for (const auto& [key, card] : cards) EXPECT_EQ(Popup_Beastiary::CardNumber(key), card) << key;
}

struct BestiaryParts {
    Popup_Beastiary* popup = nullptr;
    CanvasSlider* slider = nullptr;
    engine::RectTransform* strip = nullptr;
};

// Builds a strip with two cards inside a sliding panel. The cards stand 300 apart, which is the
// step from one card to the next, and the strip starts at {40, 7} instead of the origin so that a
// lost starting offset or a changed height shows.
BestiaryParts BuildBestiary(engine::Scene& scene) {
    BestiaryParts parts;
    engine::Entity& canvas = authoring::MakeCanvas(scene, "Canvas", 0);
    engine::Entity& panel = authoring::UiElement(scene, "Panel", canvas, {});
    parts.slider = &panel.AddComponent<CanvasSlider>();
    engine::Entity& strip = authoring::UiElement(scene, "Strip", panel, {{0.5f, 0.5f}, {40, 7}});
    auto& popup = scene.CreateEntity("Bestiary").AddComponent<Popup_Beastiary>();
    popup.bug1 = authoring::UiElement(scene, "Card1", strip, {{0.5f, 0.5f}, {0, 0}})
                     .GetComponent<engine::RectTransform>();
    popup.bug2 = authoring::UiElement(scene, "Card2", strip, {{0.5f, 0.5f}, {300, 0}})
                     .GetComponent<engine::RectTransform>();
    popup.panel = parts.strip = strip.GetComponent<engine::RectTransform>();
    popup.canvasSlider = parts.slider;
    parts.popup = &popup;
    return parts;
}

TEST(Popup_Beastiary, ACardSlidesInAndTheStripMovesToItForASecondThenLandsOnIt) {
    BestiaryParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildBestiary(s); });
    EXPECT_FLOAT_EQ(p.popup->CanvasDistance(), 300);
    p.popup->ShowBugNumber("imperialmoth");
    EXPECT_TRUE(game->Logged("Show bugName: imperialmoth"));
    EXPECT_TRUE(p.slider->IsVisible());
    // The card is number 20, so the strip goes 19 steps to the left of its start: 40 - 5700 =
    // -5660.
    EXPECT_FLOAT_EQ(p.popup->Position(), 40 - 19 * 300.0f);
    // Two frames are about 0.033 s, still within the pause.
    game->StepFrames(2);
    EXPECT_FLOAT_EQ(p.strip->anchoredPosition.x, 40);  // the 0.05 s pause
    // With the two frames this makes about 1.083 s, just past the pause of 0.05 s and the second
    // of movement.
    game->StepSeconds(1.05);
    EXPECT_FALSE(p.popup->Active());
    // A second leaves the far card a little short of the middle; the strip goes on to it.
    EXPECT_NEAR(p.strip->anchoredPosition.x, p.popup->Position(), 0.01f * 19 * 300);
    // Keeps the tolerance above (57 units) from hiding an exact landing: the strip must still be
    // short of its target here, and Settling covers the rest of the way.
    EXPECT_NE(p.strip->anchoredPosition.x, p.popup->Position());
    EXPECT_TRUE(p.popup->Settling());
    game->StepSeconds(1.5);
    EXPECT_FALSE(p.popup->Settling());
    EXPECT_FLOAT_EQ(p.strip->anchoredPosition.x, p.popup->Position());
    // Only x is moved; the height is the one that the strip was built with.
    EXPECT_FLOAT_EQ(p.strip->anchoredPosition.y, 7);
}

TEST(Popup_Beastiary, AnUnknownKeyShowsNoCard) {
    BestiaryParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildBestiary(s); });
    p.popup->ShowBugNumber("Regular");
    EXPECT_TRUE(game->Logged("Show bugName: Regular"));
    EXPECT_FALSE(p.slider->IsVisible());
    game->StepSeconds(0.5);
    // The strip still moves, toward the target it had (0: no card chosen yet).
    EXPECT_TRUE(p.popup->Active());
    // The strip is still on its way from 40 to 0, so the test asks for the direction and not for a
    // place.
    EXPECT_LT(p.strip->anchoredPosition.x, 40);
}

// Card 1 is zero steps away, so the target equals the start, 40. A target that left out the
// starting offset would pull the strip to 0.
TEST(Popup_Beastiary, TheFirstCardKeepsTheStripInPlace) {
    BestiaryParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildBestiary(s); });
    p.popup->ShowBugNumber("regular");
    game->StepSeconds(1.2);
    EXPECT_FLOAT_EQ(p.strip->anchoredPosition.x, 40);
}

// --- Popup_BossFight ---------------------------------------------------------------------

struct BannerParts {
    Popup_BossFight* banner = nullptr;
    CameraController* camera = nullptr;
};

BannerParts BuildBanner(engine::Scene& scene) {
    BannerParts parts;
    engine::Entity& camera = scene.CreateEntity("Camera");
    // Away from the origin, so that a shake that ends at {0, 0} instead of the old place is
    // caught.
    camera.transform().SetPosition({9, 5});
    parts.camera = &camera.AddComponent<CameraController>();
    auto& sounds = scene.CreateEntity("Sounds").AddComponent<AudioSoundFX>();
    engine::Entity& canvas = authoring::MakeCanvas(scene, "Canvas", 0);
    auto& banner = scene.CreateEntity("Banner").AddComponent<Popup_BossFight>();
    banner.notificationCanvas = canvas.GetComponent<engine::Canvas>();
    banner.notificationText = &authoring::UiLabel(scene, "Name", canvas, {}, "");
    banner.cameraController = parts.camera;
    banner.audioSoundFX = &sounds;
    parts.banner = &banner;
    return parts;
}

// Counted from SetMessage, the looks fall at 0.2 s (no shake yet), 0.3 s (shaking), 3.05 s (banner
// gone) and 3.35 s (shake over). The shake begins later than the banner and so may outlast it.
TEST(Popup_BossFight, TheBannerShakesTheCameraAndLeavesAfterThreeSeconds) {
    BannerParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildBanner(s); });
    game->StepFrames(1);
    EXPECT_FALSE(p.banner->IsShown());
    p.banner->SetMessage("Dragonfly");
    EXPECT_TRUE(p.banner->IsShown());
    EXPECT_EQ(p.banner->notificationText->text, "Dragonfly");
    game->StepSeconds(0.2);
    EXPECT_FALSE(p.camera->IsShaking());
    game->StepSeconds(0.1);
    EXPECT_TRUE(p.camera->IsShaking());
    game->StepSeconds(2.75);
    EXPECT_FALSE(p.banner->IsShown());
    EXPECT_EQ(p.banner->notificationText->text, "");
    game->StepSeconds(0.3);
    EXPECT_FALSE(p.camera->IsShaking());
    // Compared exactly: the camera has to be put back, not left at its last small offset.
    EXPECT_EQ(p.camera->transform().LocalPosition(), (engine::Vec3{9, 5, 0}));
}

TEST(Popup_BossFight, ASecondBannerRestartsBothTimers) {
    BannerParts p;
    auto game = OneScene([&](engine::Scene& s) { p = BuildBanner(s); });
    game->StepFrames(1);
    p.banner->SetMessage("Dragonfly");
    game->StepSeconds(2.0);
    p.banner->SetMessage("Queen Bee");
    // Now 4.9 s after the first banner and 2.9 s after the second. Had the first timer gone on, it
    // would have hidden the new banner at 3 s.
    game->StepSeconds(2.9);
    EXPECT_TRUE(p.banner->IsShown());
    EXPECT_EQ(p.banner->notificationText->text, "Queen Bee");
    EXPECT_TRUE(p.camera->IsShaking());  // the second shake, past the end of the first
    // 3.05 s after the second banner, past its own end.
    game->StepSeconds(0.15);
    EXPECT_FALSE(p.banner->IsShown());
}

// --- Popup_LoadImage ---------------------------------------------------------------------

TEST(Popup_LoadImage, TheImageSpinsWhileTheCanvasShows) {
    Popup_LoadImage* popup = nullptr;
    engine::UIImage* image = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        popup = &s.CreateEntity("Loading").AddComponent<Popup_LoadImage>();
        popup->notificationCanvas = canvas.GetComponent<engine::Canvas>();
        popup->loadImage = image = &authoring::UiPicture(s, "Spinner", canvas, {}, "loading");
    });
    EXPECT_FALSE(popup->notificationCanvas->enabled);
    popup->ActivateCanvas();
    game->StepSeconds(1.0);
    // A turn of 150 a second is 2.5 a frame at 60 frames a second, so the tolerance forgives one
    // frame more or less.
    EXPECT_NEAR(image->transform().LocalRotation(), 150, 3);
    popup->RemovePopup();
    // Lets a turn already under way finish before the angle is read, so that the later comparison
    // can be exact.
    game->StepFrames(2);
    const float stopped = image->transform().LocalRotation();
    game->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image->transform().LocalRotation(), stopped);
}

// --- Popup_Tutorial ----------------------------------------------------------------------

struct WaitingTutorial : engine::Component, TutorialStart {
    // A count and not a flag, so that a second start would be noticed.
    int starts = 0;
    void StartGame() override { ++starts; }
};

TEST(Popup_Tutorial, StartBeginsTheTutorialAtOnceAndHidesThePopupATenthLater) {
    Popup_Tutorial* popup = nullptr;
    WaitingTutorial* tutorial = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
        popup = &s.CreateEntity("Start Popup").AddComponent<Popup_Tutorial>();
        popup->thisCanvas = canvas.GetComponent<engine::Canvas>();
        tutorial = &s.CreateEntity("Tutorial").AddComponent<WaitingTutorial>();
        popup->gameManager_Tutorial = tutorial;
    });
    game->StepFrames(1);
    EXPECT_TRUE(popup->thisCanvas->enabled) << "shown as authored";
    popup->RemovePopup();
    // No frame has passed since RemovePopup: the start does not wait for the popup to go.
    EXPECT_EQ(tutorial->starts, 1);
    game->StepFrames(5);  // 0.083 s
    EXPECT_TRUE(popup->thisCanvas->enabled);
    // Seven frames in all, about 0.117 s, which is past the tenth of a second.
    game->StepFrames(2);
    EXPECT_FALSE(popup->thisCanvas->enabled);
}

}  // namespace
}  // namespace snaptongue::testing
