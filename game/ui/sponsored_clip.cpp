#include "game/ui/sponsored_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/services/local_advertising.h"

namespace snaptongue {
namespace {

// Whole seconds still to go, as a countdown reads them (2.1 s reads 3).
std::string SecondsToGo(float seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f))));
}

void SetShown(const engine::Ref<engine::UIButton>& button, bool shown) {
    if (button) button->entity().SetActive(shown);
}

}  // namespace

SponsoredClip::SponsoredClip() {
    // A pause menu opened under the clip (the window lost the focus in a level) must not stop
    // it: the clip would stand for good, its outcome never told.
    updateWhilePaused = true;
}

void SponsoredClip::Awake() {
    if (clipCanvas) clipCanvas->enabled = false;
}

void SponsoredClip::Update() {
    if (!service) return;
    // A video waits while the player is away, and plays at its own pace, whatever the game
    // speed or a pause of play.
    const float seconds = engine().IsPausedBy(engine::PauseReason::Window) ? 0 : RealDeltaTime();
    service->Step(seconds);
    const bool shows = service->ClipShows();
    if (clipCanvas) clipCanvas->enabled = shows;
    // The art keeps moving once the clip has played out, until it is closed.
    shownFor = shows ? shownFor + seconds : 0;
    if (shows) Present();
}

void SponsoredClip::SkipClip() {
    if (service) service->Skip();
}

void SponsoredClip::CloseClip() {
    if (service) service->Close();
}

void SponsoredClip::Present() {
    const LocalAdvertising::Timing& timing = service->timing();
    const float seen = service->Elapsed();
    const bool playedOut = service->phase() == LocalAdvertising::Phase::PlayedOut;
    if (countdown)
        countdown->text =
            playedOut ? "Reward earned!" : "Reward in " + SecondsToGo(timing.clipSeconds - seen);
    SetShown(skipButton, !playedOut);
    SetShown(closeButton, playedOut);
    if (skipButton) skipButton->interactable = service->CanSkip();
    if (skipLabel)
        skipLabel->text =
            service->CanSkip() ? "Skip" : "Skip in " + SecondsToGo(timing.skipAfterSeconds - seen);
    if (progressFill) progressFill->anchorMax.x = seen / timing.clipSeconds;
    if (tagline && !taglines.empty())
        tagline->text = taglines[static_cast<size_t>(shownFor / kTaglineSeconds) % taglines.size()];
    if (testBadge) testBadge->enabled = service->TestMode();
    Animate(shownFor);
}

void SponsoredClip::Animate(float seconds) {
    // Driven by the time the clip has shown, so every view plays the same.
    if (rays) rays->transform().SetLocalRotation(seconds * 18);
    if (product) {
        const float bob = 1 + 0.05f * std::sin(seconds * 4);
        product->transform().SetLocalScale({bob, bob, 1});
    }
    if (frog && !frogHop.empty())
        frog->sprite = frogHop[static_cast<size_t>(seconds * kHopFramesPerSecond) % frogHop.size()];
    constexpr float kTurnsPerSecond = 0.35f;
    constexpr float kTwoPi = 6.2831853f;
    for (size_t i = 0; i < bugs.size(); ++i) {
        if (!bugs[i]) continue;
        const float angle =
            kTwoPi * (seconds * kTurnsPerSecond + static_cast<float>(i) / bugs.size());
        bugs[i]->anchoredPosition = {bugCircleCentre.x + bugCircleRadii.x * std::cos(angle),
                                     bugCircleCentre.y + bugCircleRadii.y * std::sin(angle)};
    }
}

}  // namespace snaptongue
