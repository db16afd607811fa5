/*
 * Polls the advertising service each frame to set the button and its status text, and turns a
 * finished view into an earned item. Start hands the service its ids, Update follows its
 * readiness, and ShowAd passes a callback that leads to HandleShowResult.
 */
#include "game/ui/rewarded_ad_button.h"

#include "engine/core/log.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_text.h"
#include "game/services/advertising.h"
#include "game/ui/ad_added_updater.h"
#include "game/ui/lives_display.h"

namespace snaptongue {

bool RewardedAdButton::Supported() const {
    return advertising && advertising->IsSupported();
}

void RewardedAdButton::Start() {
    adButton = GetComponent<engine::UIButton>();
    // Off until an Update finds a video ready.
    if (adButton) adButton->interactable = false;
    ShowStatus();
    if (!Supported()) {
        log().Info("Rewarded videos are not supported here");
        return;
    }
    log().Info("Rewarded videos are supported");
    advertising->Initialize(gameId, testMode);
}

void RewardedAdButton::Update() {
    // Comes before the early returns, so the text stays current even without a button or with
    // lives full.
    ShowStatus();
    if (!adButton) return;
    // Lives at the maximum: the enabler keeps the button off.
    if (lifeButtonEnabler && !lifeButtonEnabler->ShowButton()) return;
    adButton->interactable = VideoReady();
}

void RewardedAdButton::ShowStatus() {
    if (!statusText) return;
    // The first reason that holds wins: no support hides full lives, and full lives hide loading.
    if (!Supported())
        statusText->text = kUnsupported;
    else if (lifeButtonEnabler && !lifeButtonEnabler->ShowButton())
        statusText->text = kLivesFull;
    else if (!VideoReady())
        statusText->text = kLoading;
    else
        statusText->text.clear();
}

bool RewardedAdButton::VideoReady() const {
    // Supported comes first because it also rules out a null service before the call.
    return Supported() && advertising->IsReady(placementId);
}

void RewardedAdButton::ShowAd() {
    if (!Supported()) return;
    // The outcome comes on a later frame: the button may be gone by then.
    const engine::Ref<RewardedAdButton> self(this);
    const bool shown = advertising->Show(placementId, [self](ShowResult result) {
        if (self) self->HandleShowResult(result);
    });
    if (!shown) log().Info("No video to show for " + placementId);
}

// Only Finished reaches the updater; a skipped or failed video is just logged.
void RewardedAdButton::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            log().Info("Player successfully watched Ad. Player Rewarded.");
            if (adAddedUpdater) adAddedUpdater->Show_Add_ItemEarned(itemWonNum);
            break;
        case ShowResult::Skipped:
            log().Warning("The player skipped the video - DO NOT REWARD!");
            break;
        case ShowResult::Failed:
            log().Error("Video failed to show");
            break;
    }
}

}  // namespace snaptongue
