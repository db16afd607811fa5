/*
 * Keeps the stock and star read-outs current through a named repeating routine, and spends from
 * those banks when a card is pressed. A table row per power-up ties together its stock accessors,
 * its sound and the call that starts it, so using a stocked one and buying one share the same
 * start. Both paths first check that the panel takes presses, then that the stock or the stars
 * suffice, then deduct, start the power-up and send the panel away. The menu version reuses the
 * read-outs but only explains the power-ups.
 */
#include "game/ui/power_up_bank.h"

#include <string>

#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/bug_kind.h"
#include "game/frog/power_up_controller.h"
#include "game/progress/access_save_data.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/canvas_slider_toggle.h"
#include "game/ui/notification_popup.h"

namespace snaptongue {
namespace {

using PowerUp = BankController::PowerUp;

// What the bank does with each power-up: its stock, the sound of its use, and how it starts.
struct PowerUpRow {
    int (AccessSaveData::*stock)() const;
    void (AccessSaveData::*addToStock)(int);
    BugKind sound;  // the kind whose clip its use plays
    void (*switchOn)(PowerUpController&);
};

// The enum value is the index into the table, so the rows must stand in the order of PowerUp:
// Hangry 0, Swollen 1, Freeze 2. A new power-up needs its row at the matching place.
const PowerUpRow& RowOf(PowerUp powerUp) {
    static const PowerUpRow kRows[] = {
        {&AccessSaveData::GetPowerUp_Hangry, &AccessSaveData::AddPowerUp_Hangry, BugKind::Hangry,
         [](PowerUpController& p) { p.SetTongueSpeed(); }},
        {&AccessSaveData::GetPowerUp_Swollen, &AccessSaveData::AddPowerUp_Swollen, BugKind::Bee,
         [](PowerUpController& p) { p.SetSwollen(); }},
        {&AccessSaveData::GetPowerUp_Freeze, &AccessSaveData::AddPowerUp_Freeze, BugKind::Freeze,
         [](PowerUpController& p) { p.SetBugSpeed(); }},
    };
    return kRows[static_cast<int>(powerUp)];
}

void ShowCount(engine::Ref<engine::UIText>& text, int count) {
    if (text) text->text = std::to_string(count);
}

}  // namespace

void BankReadout::StartRefreshing() {
    // Set before the routine starts, since its loop tests the flag first and would otherwise end
    // without writing a single count.
    continualRefresh = true;
    StartUpdatingValues();
}

void BankReadout::StopUpdatingValues() {
    // Stops the routine by name and leaves continualRefresh true, so StartUpdatingValues alone can
    // resume the read-outs.
    StopRoutine(kRefreshRoutine);
}

void BankReadout::StartUpdatingValues() {
    StartRoutine(kRefreshRoutine, RefreshBankValues());
}

// Writes before it waits, so the counts are current as soon as the loop first runs. A missing text
// is skipped, but accessSaveData must be set.
engine::Routine BankReadout::RefreshBankValues() {
    while (continualRefresh) {
        ShowCount(hangryBankCount, accessSaveData->GetPowerUp_Hangry());
        ShowCount(SwollenBankCount, accessSaveData->GetPowerUp_Swollen());
        ShowCount(bugFreezeBankCount, accessSaveData->GetPowerUp_Freeze());
        ShowCount(starBankCount, accessSaveData->GetStarBank());
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void BankController::Start() {
    StartRefreshing();
}

int BankController::PriceOf(PowerUp powerUp) const {
    switch (powerUp) {
        case PowerUp::Hangry:
            return hangry_powerUpCost;
        case PowerUp::Swollen:
            return Swollen_powerUpCost;
        case PowerUp::Freeze:
            // Freeze leaves the switch for the shared return below, which also gives every path a
            // value.
            break;
    }
    return bugFreeze_powerUpCost;
}

bool BankController::TakesPresses(const CanvasSlider* panel) const {
    // A null panel sets no condition of its own; once decided is true the answer is no whatever
    // the panel does.
    return !decided && (!panel || panel->IsComingIn());
}

void BankController::ActivateFromBank(PowerUp powerUp) {
    const PowerUpRow& row = RowOf(powerUp);
    if (!TakesPresses(directActivateCanvas.get())) return;
    // The member pointers in the row read and change the stock of this power-up alone. With a
    // stock of 1 the use goes ahead and leaves 0; the next press ends here.
    if ((*accessSaveData.*row.stock)() < 1) return;
    if (audioSoundFX) audioSoundFX->PlayBugFX(row.sound);
    (*accessSaveData.*row.addToStock)(-1);
    if (powerUpController) row.switchOn(*powerUpController);
    if (directActivateCanvas) directActivateCanvas->ArrowButton();
}

void BankController::Purchase(PowerUp powerUp) {
    if (!TakesPresses(purchaseStarCanvas.get())) return;
    const int price = PriceOf(powerUp);
    // A bank exactly at the price is enough.
    if (accessSaveData->GetStarBank() < price) {
        if (notificationPopup) notificationPopup->PurchaseFail();
        return;
    }
    // Only stars are taken: the power-up starts directly and never passes through the stock.
    accessSaveData->AddStarBank(-price);
    if (powerUpController) RowOf(powerUp).switchOn(*powerUpController);
    if (purchaseStarCanvas) purchaseStarCanvas->ExitCanvas();
}

void BankController::OpenPurchasePanel() {
    if (purchaseStarCanvas && TakesPresses(directActivateCanvas.get()))
        purchaseStarCanvas->ActivateCanvas();
}

void BankController::CloseForTheEnd() {
    decided = true;
    // ArrowButton opens the drawer as well as closing it, so without the canvasOut check a closed
    // drawer would slide in at the end.
    if (directActivateCanvas && directActivateCanvas->canvasOut)
        directActivateCanvas->ArrowButton();
    if (purchaseStarCanvas && purchaseStarCanvas->IsVisible()) purchaseStarCanvas->ExitCanvas();
    if (drawerButton) drawerButton->interactable = false;
}

void BankControllerStartScreen::Start() {
    directActivateCanvas = GetComponent<CanvasSlider_Toggle>();
    StartRefreshing();
    if (startOpen) StartRoutine(OpenAfter1());
}

engine::Routine BankControllerStartScreen::OpenAfter1() {
    co_await engine::WaitSeconds{kOpenDelay};
    // Checked after the wait, as the drawer may have gone in the meantime.
    if (directActivateCanvas) directActivateCanvas->ArrowButton();
}

void BankControllerStartScreen::InfoHangry() {
    if (notificationPopup)
        notificationPopup->SetMessage("Hangry Mode",
                                      "Increased Tongue Speed. Quick to Shoot, quick to recoil.");
}

void BankControllerStartScreen::InfoSwollen() {
    if (notificationPopup)
        notificationPopup->SetMessage(
            "Swollen Tongue Mode",
            "Enlarged Tongue Size. Catch more bugs with each sling of the tongue.");
}

void BankControllerStartScreen::InfoFreeze() {
    if (notificationPopup)
        notificationPopup->SetMessage("Freeze Bug Mode",
                                      "Bugs are frozen in place. Makes for an easy meal.");
}

}  // namespace snaptongue
