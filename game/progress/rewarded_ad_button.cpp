#include "game/progress/rewarded_ad_button.h"

#include "engine/core/log.h"
#include "engine/uikit/ui_button.h"
#include "game/platform/advertising.h"
#include "game/progress/lives_display.h"

namespace snaptongue {

bool RewardedAdButton::Supported() const {
    // A missing service and one that reports no support count the same, so callers need just this
    // test.
    return advertising && advertising->IsSupported();
}

void RewardedAdButton::Start() {
    adButton = GetComponent<engine::UIButton>();
    if (adButton) adButton->interactable = false;
    if (!Supported()) {
        log().Info("Rewarded videos are not supported here");
        return;
    }
    log().Info("Rewarded videos are supported");
    advertising->Initialize(gameId, testMode);
}

void RewardedAdButton::Update() {
    if (!adButton) return;
    // Lives at the maximum: the enabler keeps the button off.
    if (lifeButtonEnabler && !lifeButtonEnabler->ShowButton()) return;
    adButton->interactable = VideoReady();
}

bool RewardedAdButton::VideoReady() const {
    // Supported comes first because it also covers a null service; the call after it relies on
    // that.
    return Supported() && advertising->IsReady(placementId);
}

}  // namespace snaptongue
