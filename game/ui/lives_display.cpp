#include "game/ui/lives_display.h"

#include <string>

#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"
#include "game/progress/life_clock_text.h"
#include "game/ui/rewarded_ad_button.h"

namespace snaptongue {
namespace {

constexpr const char* kRefreshRoutine = "RefreshTenthSecond";

void SetText(engine::Ref<engine::UIText>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void PanelDisplayer_Life::Start() {
    needCoinTimer = true;
    keepRefreshing = true;
    StartUpdatingValues();
}

void PanelDisplayer_Life::StopUpdatingValues() {
    StopRoutine(kRefreshRoutine);
}

void PanelDisplayer_Life::StartUpdatingValues() {
    StartRoutine(kRefreshRoutine, RefreshTenthSecond());
}

engine::Routine PanelDisplayer_Life::RefreshTenthSecond() {
    while (keepRefreshing) {
        // The count is shown before a due life is credited: it shows on the next pass.
        SetText(lifeCount, std::to_string(accessSaveData->GetLifeCountRegular()));
        needCoinTimer =
            accessSaveData->GetLifeCountRegular() < accessSaveData->GetMaxRegularCount();
        if (needCoinTimer) {
            ShowCountdown();
        } else {
            SetText(resetLifeTimerText, kNoCountdown);
        }
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void PanelDisplayer_Life::ShowCountdown() {
    resetTimeStamp = accessSaveData->GetLifeResetTimeStamp();
    const int64_t now = accessSaveData->Now();
    if (resetTimeStamp.ToUtcTicks() > now) {
        countDownTimerDifference = resetTimeStamp.ToUtcTicks() - now;
        SetText(resetLifeTimerText, FormatLifeCountdown(countDownTimerDifference));
        return;
    }
    accessSaveData->VerifyIfLivesReset();
    if (accessSaveData->GetLifeCountRegular() >= accessSaveData->GetMaxRegularCount()) {
        needCoinTimer = false;
        SetText(resetLifeTimerText, kNoCountdown);
    }
    // Still below the maximum: the next pass shows the new countdown.
}

void LifeButtonEnabler::Start() {
    StartRoutine(UpdateOncePerSec());
}

engine::Routine LifeButtonEnabler::UpdateOncePerSec() {
    while (keepChecking) {
        showButton = accessSaveData->GetLifeCountRegular() < accessSaveData->GetMaxRegularCount();
        // Asked of the button's own video readiness too: turned on here and off again by the
        // button's next frame, it would flash pressable once a second while no video is ready.
        const auto* video = lifeAdButton ? lifeAdButton->GetComponent<RewardedAdButton>() : nullptr;
        if (lifeAdButton)
            lifeAdButton->interactable = showButton && (!video || video->VideoReady());
        co_await engine::WaitSeconds{kCheckSeconds};
    }
}

}  // namespace snaptongue
