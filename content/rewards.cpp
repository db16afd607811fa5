/*
 * Sets up the rewarded videos of a screen: it reads the service settings, builds the sponsored
 * clip with its advertising service, builds the panel that announces the reward, and turns buttons
 * into offers. BuildRewardOffers has to run first, because it fills the RewardOffers from which
 * OfferReward wires a button. One advertising service joins the two ends: the offering buttons and
 * the clip on its own canvas are given the same object. The code here only builds and connects;
 * playing the clip and paying out are left to the components.
 */
#include "content/rewards.h"

#include <string>

#include "content/authoring.h"
#include "content/popups.h"
#include "content/power_up_pictures.h"
#include "content/sound_effects.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/progress/access_save_data.h"
#include "game/services/analytics.h"
#include "game/services/local_advertising.h"
#include "game/ui/ad_added_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/notification_popup.h"
#include "game/ui/rewarded_ad_button.h"
#include "game/ui/sponsored_clip.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

constexpr engine::Color kPond{0.09f, 0.23f, 0.19f, 1};
constexpr engine::Color kPale{1, 1, 1, 0.75f};
constexpr engine::Color kSunny{1, 0.87f, 0.45f, 1};
constexpr engine::Color kOrange{1, 0.70f, 0.22f, 1};
// Offsets from the middle of the canvas, as the pieces that use them are anchored at {0.5, 0.5}.
// The rays, the jar, the bugs and their circle are measured from this one, so changing it moves
// the group together.
constexpr engine::Vec2 kJarAt{-300, 0};
constexpr engine::Vec2 kPitchAt{380, 0};  // the right half: the words and the frog

// The sponsor's jar in its light, with bugs circling it, and the frog hopping beside it.
void BuildClipArt(engine::Scene& scene, engine::Entity& canvas, SponsoredClip& clip) {
    auto& rays = authoring::UiPicture(scene, "SponsoredClipRays", canvas,
                                      {{0.5f, 0.5f}, kJarAt, {900, 900}}, "light_rays");
    rays.color.a = 0.55f;
    clip.rays = rays.entity().GetComponent<engine::RectTransform>();
    clip.product = authoring::UiPicture(scene, "SponsoredClipJar", canvas,
                                        {{0.5f, 0.5f}, kJarAt, {380, 440}}, "fly_jam")
                       .entity()
                       .GetComponent<engine::RectTransform>();
    // The three bugs are made on the same spot as the jar; the clip gets their transforms together
    // with the centre and radii of the circle.
    const char* bugs[] = {"bug_regular_1", "bug_gnat_1", "bug_hangry_1"};
    for (int i = 0; i < 3; ++i) {
        auto& bug = authoring::UiPicture(scene, "SponsoredClipBug " + std::to_string(i + 1), canvas,
                                         {{0.5f, 0.5f}, kJarAt, {120, 108}}, bugs[i]);
        clip.bugs.push_back(bug.entity().GetComponent<engine::RectTransform>());
    }
    // Works out to {-300, 20}, just above the jar's middle. With radii of 330 across and 250 up,
    // the path spans x from -630 to 30 and y from -230 to 270, against a jar of 380 by 440.
    clip.bugCircleCentre = kJarAt + engine::Vec2{0, 20};
    clip.bugCircleRadii = {330, 250};
    clip.frog = &authoring::UiPicture(scene, "SponsoredClipFrog", canvas,
                                      {{0.5f, 0.5f}, kPitchAt + engine::Vec2{0, -40}, {455, 350}},
                                      "frog_hop_1");
    // Frames go in by number, 1 to 5, so the list starts with the picture the frog already wears.
    // Each name needs its image: the loop and the image set must change together.
    for (int i = 1; i <= 5; ++i)
        clip.frogHop.push_back(authoring::ImageSprite(scene, "frog_hop_" + std::to_string(i)));
}

void BuildClipWords(engine::Scene& scene, engine::Entity& canvas, SponsoredClip& clip) {
    authoring::UiLabel(scene, "SponsoredClipHeadline", canvas,
                       {{0.5f, 0.5f}, kPitchAt + engine::Vec2{0, 300}, {900, 120}},
                       "Marsh Mart Fly Jam", {84, engine::Color::White()});
    authoring::UiLabel(scene, "SponsoredClipClaim", canvas,
                       {{0.5f, 0.5f}, kPitchAt + engine::Vec2{0, 205}, {900, 70}},
                       "Every jar packed with real flies", {44, kSunny});
    // Left empty here: the clip gets both the label and the list of lines to put in it. A new line
    // has to fit a width of 1000 at size 50.
    clip.tagline = &authoring::UiLabel(scene, "SponsoredClipTagline", canvas,
                                       {{0.5f, 0.5f}, kPitchAt + engine::Vec2{0, -280}, {1000, 80}},
                                       "", {50, engine::Color::White()});
    clip.taglines = {"Fresh flies, every morning!", "Now with 30% more wings.",
                     "Spread it on a lily pad!", "Ask for it at your pond."};
    authoring::UiLabel(scene, "SponsoredClipTag", canvas, {{0, 1}, {170, -60}, {300, 60}},
                       "Sponsored", {36, kPale});
    // Kept by the clip, unlike the "Sponsored" tag above it, so that the badge can depend on
    // whether the video is a test.
    clip.testBadge =
        &authoring::UiLabel(scene, "SponsoredClipTest", canvas, {{0, 1}, {170, -115}, {300, 50}},
                            "Test video", {32, kOrange});
}

void BuildClipControls(engine::Scene& scene, engine::Entity& canvas, SponsoredClip& clip) {
    clip.countdown =
        &authoring::UiLabel(scene, "SponsoredClipCountdown", canvas,
                            {{1, 1}, {-230, -65}, {420, 80}}, "", {46, engine::Color::White()});
    // Along the bottom edge; the bar grows from the left as the clip plays.
    engine::Entity& track = authoring::UiSpan(scene, "SponsoredClipTrack", canvas,
                                              {{0, 0}, {1, 0}, {0, 0}, {0, 14}, {0, 0}});
    track.AddComponent<engine::UIImage>().color = {1, 1, 1, 0.2f};
    // Both anchors lie on the track's left edge and the size is zero, so the bar starts with no
    // width but with the full height of the track. As a child of the track it is measured against
    // the track's width.
    engine::Entity& fill = authoring::UiSpan(scene, "SponsoredClipProgress", track,
                                             {{0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}});
    fill.AddComponent<engine::UIImage>().color = kOrange;
    clip.progressFill = fill.GetComponent<engine::RectTransform>();

    const engine::Ref<SponsoredClip> self(clip);
    // Skip and Close share this one rectangle, so showing both at once would stack them exactly.
    const Place corner{{1, 0}, {-200, 100}, {300, 110}};
    clip.skipButton = &authoring::UiButton(scene, "SponsoredClipSkip", canvas, corner, "",
                                           authoring::Call(self, &SponsoredClip::SkipClip));
    // The button is made with an empty caption, and its text is looked up among its children so
    // the clip can write it later. This relies on UiButton making a text child even for an empty
    // string.
    clip.skipLabel = clip.skipButton->entity().GetComponentInChildren<engine::UIText>();
    clip.closeButton = &authoring::UiButton(scene, "SponsoredClipClose", canvas, corner, "Close",
                                            authoring::Call(self, &SponsoredClip::CloseClip));
}

// The service and its clip, on a modal canvas over everything.
std::shared_ptr<LocalAdvertising> BuildSponsoredClip(engine::Scene& scene,
                                                     const AdvertisingSettings& settings) {
    // The service keeps a plain pointer to the engine's log, so it must not be used after the
    // engine is gone.
    auto service = std::make_shared<LocalAdvertising>(settings.noFill, &scene.engine().log());
    engine::Entity& canvas =
        authoring::MakeCanvas(scene, "SponsoredClipCanvas", kCanvasSponsoredClip);
    auto& area = *canvas.GetComponent<engine::Canvas>();
    area.modal = true;
    authoring::UiFill(scene, "SponsoredClipBackdrop", canvas, kPond);
    auto& clip = canvas.AddComponent<SponsoredClip>();
    clip.service = service;
    clip.clipCanvas = &area;
    BuildClipArt(scene, canvas, clip);
    BuildClipWords(scene, canvas, clip);
    BuildClipControls(scene, canvas, clip);
    return service;
}

// Joins the generic award panel to an AdAddedUpdater on an entity of its own. AwardPanel holds
// references, so the pointers taken below lead to the scene's components and stay good after the
// local struct goes; for the same reason its button can be given an action although the struct is
// const.
AdAddedUpdater& BuildRewardPanel(engine::Scene& scene, AccessSaveData& save, AudioSoundFX& sounds) {
    const AwardPanel award =
        BuildAwardPanel(scene, "Reward", kCanvasReward, "Reward!", "ItemEarned");
    auto& updater = scene.CreateEntity("AdAddedUpdater").AddComponent<AdAddedUpdater>();
    updater.accessSaveData = &save;
    updater.canvasSlider = &award.slider;
    updater.audioSoundFX = &sounds;
    updater.iconWon = &award.icon;
    updater.plus1 = &award.plus1;
    updater.itemEarned = &award.caption;
    // Set apart from the others because SetPowerUpSprites covers only the three power-ups, and a
    // life is not one of them.
    updater.lifeSprite = authoring::ImageSprite(scene, "icon_life");
    SetPowerUpSprites(scene, updater);
    updater.startAnimationGoButton = &award.button;
    award.button.onClick = authoring::Call(engine::Ref<AdAddedUpdater>(updater),
                                           &AdAddedUpdater::ButtonStartAnimation);
    return updater;
}

}  // namespace

// The order matters: the settings decide how the advertising service is made, and OfferReward
// copies the settings, the service and the updater into the button's component. Offering a button
// earlier would hand it a null updater or service.
RewardOffers BuildRewardOffers(engine::Scene& scene, AccessSaveData& save, NotificationPopup& popup,
                               AudioSoundFX* sounds) {
    RewardOffers offers;
    offers.settings = ProcessServiceSettings(scene.engine().dataPath(), &scene.engine().log());
    offers.advertising = BuildSponsoredClip(scene, offers.settings.advertising);
    // The menus have neither analytics nor sounds of their own.
    if (!scene.FindObjectOfType<Analytics>())
        scene.CreateEntity("Analytics").AddComponent<Analytics>();
    // The menu sounds are built only when `sounds` is null, since the conditional evaluates just
    // the branch it takes; a scene that passes its own gets no second set.
    offers.updater =
        &BuildRewardPanel(scene, save, sounds ? *sounds : BuildMenuSoundEffects(scene));
    offers.updater->notificationPopup = &popup;
    // A popup without a "Watch" button just gets no offer, and the rest is still returned. The
    // item is read from the popup once, here; the status text sits 24 units above the middle of
    // the button's top edge.
    if (engine::UIButton* watch = popup.adButton.get())
        OfferReward(scene, offers, *watch, popup.outOfLivesItem, {{0.5f, 1}, {0, 24}, {360, 40}},
                    engine::TextAlign::MiddleCenter);
    return offers;
}

// Expects offers filled by BuildRewardOffers; a default one has neither updater nor service. Call
// it once per button: each call adds a component and a status label, and replaces the button's
// click action.
RewardedAdButton& OfferReward(engine::Scene& scene, const RewardOffers& offers,
                              engine::UIButton& button, int item, const Place& statusPlace,
                              engine::TextAlign statusAlign) {
    auto& video = button.entity().AddComponent<RewardedAdButton>();
    video.adAddedUpdater = offers.updater;
    video.itemWonNum = item;
    video.gameId = offers.settings.advertising.gameId;
    video.testMode = offers.settings.advertising.testMode;
    video.advertising = offers.advertising;
    button.onClick =
        authoring::Call(engine::Ref<RewardedAdButton>(video), &RewardedAdButton::ShowAd);
    // A child of the button, so it moves with it, and named after it, so the labels of differently
    // named buttons can be told apart. It starts empty.
    video.statusText = &authoring::UiLabel(scene, button.entity().name + " Status", button.entity(),
                                           statusPlace, "", {28, kMenuInk, statusAlign});
    return video;
}

}  // namespace snaptongue::content
