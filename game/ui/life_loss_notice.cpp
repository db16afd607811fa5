/*
 * Compares the life count on each frame with the one taken at the start and, once it is lower,
 * runs a timer that shows the old count first and the new count with the next life's time after
 * it. That timer is also the state: negative means hidden, and once it has started nothing here
 * sets it back.
 */
#include "game/ui/life_loss_notice.h"

#include <algorithm>
#include <string>

#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"
#include "game/progress/life_clock_text.h"

namespace snaptongue {

void LifeLossNotice::Start() {
    accessSaveData->VerifyIfLivesReset();
    livesAtStart = accessSaveData->GetLifeCountRegular();
    Show(false);
}

void LifeLossNotice::Update() {
    const int lives = accessSaveData->GetLifeCountRegular();
    if (!Shown()) {
        if (lives >= livesAtStart) return;
        shownFor = 0;
        Show(true);
    } else {
        shownFor += DeltaTime();
    }
    const bool dropped = shownFor >= kDropSeconds;
    if (count) count->text = std::to_string(dropped ? lives : livesAtStart);
    if (details) details->text = dropped ? "-1 life. " + NextLifeText() : "";
}

void LifeLossNotice::Show(bool shown) {
    if (heart) heart->enabled = shown;
    if (count) count->enabled = shown;
    if (details) details->enabled = shown;
}

std::string LifeLossNotice::NextLifeText() const {
    if (accessSaveData->GetLifeCountRegular() >= accessSaveData->GetMaxRegularCount())
        return "Lives full";
    const int64_t left =
        accessSaveData->GetLifeResetTimeStamp().ToUtcTicks() - accessSaveData->Now();
    // A life already due reads as zero time left, since Update does not credit lives itself.
    return "Next in " + FormatLifeCountdown(std::max<int64_t>(left, 0));
}

}  // namespace snaptongue
