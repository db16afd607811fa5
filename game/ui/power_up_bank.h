#pragma once
// The power-up bank: the player's stocks of the three power-ups (filled by achievements and
// watched videos) and the star bank that buys them. In play the bank drawer uses a stocked
// power-up or buys one for stars; on the menus it shows the stocks and explains each one.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/ui/pausable_readout.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class AudioSoundFX;
class CanvasSlider;
class CanvasSlider_Toggle;
class NotificationPopup;
class PowerUpController;

// What both bank drawers share: the three stock read-outs (and the stars to spend, where the
// drawer sells), refreshed ten times a second; a reward's presentation pauses them.
class BankReadout : public PausableReadout {
  public:
    static constexpr float kRefreshSeconds = 0.1f;
    static constexpr const char* kRefreshRoutine = "RefreshBankValues";

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIText> hangryBankCount;
    engine::Ref<engine::UIText> SwollenBankCount;
    engine::Ref<engine::UIText> bugFreezeBankCount;
    engine::Ref<engine::UIText> starBankCount;  // the stars to spend; may be absent

    void StopUpdatingValues() override;
    void StartUpdatingValues() override;

  protected:
    void StartRefreshing();
    engine::Routine RefreshBankValues();

    bool continualRefresh = false;
};

// The bank drawer of the campaign and timer-mode scenes.
class BankController : public BankReadout {
  public:
    enum class PowerUp { Hangry, Swollen, Freeze };

    engine::Ref<PowerUpController> powerUpController;
    engine::Ref<CanvasSlider_Toggle> directActivateCanvas;
    engine::Ref<CanvasSlider> purchaseStarCanvas;
    engine::Ref<NotificationPopup> notificationPopup;
    engine::Ref<AudioSoundFX> audioSoundFX;
    engine::Ref<engine::UIButton> drawerButton;  // the drawer's arrow tab
    int hangry_powerUpCost = 0;
    int Swollen_powerUpCost = 0;
    int bugFreeze_powerUpCost = 0;

    void Start() override;

    // Use one stocked power-up: nothing happens with none in stock.
    void ActivateHangryMode_FromBank() { ActivateFromBank(PowerUp::Hangry); }
    void ActivateSwollen_FromBank() { ActivateFromBank(PowerUp::Swollen); }
    void ActivateFreezeBugs_FromBank() { ActivateFromBank(PowerUp::Freeze); }
    // Buy one power-up with stars and use it at once; too few stars show the failure popup.
    void PurchaseHangryMode() { Purchase(PowerUp::Hangry); }
    void PurchaseSwollen() { Purchase(PowerUp::Swollen); }
    void PurchaseFreezeBugs() { Purchase(PowerUp::Freeze); }
    // The drawer's "Buy" card: the purchase panel comes in.
    void OpenPurchasePanel();

    // The level is decided: the drawer and the purchase panel close and stay shut, so that
    // nothing is spent on a finished game and nothing sits beside the result.
    void CloseForTheEnd();

    int PriceOf(PowerUp powerUp) const;

  private:
    // A card takes a press only while its panel is coming in or standing open, and never once
    // the level is decided: a panel sliding away would spend whatever card comes under the
    // finger (a double press, a press in the last moment of a timer game).
    bool TakesPresses(const CanvasSlider* panel) const;
    void ActivateFromBank(PowerUp powerUp);
    void Purchase(PowerUp powerUp);

    bool decided = false;
};

// The bank drawer of the menu screens: the stocks, and an explanation of each power-up.
class BankControllerStartScreen : public BankReadout {
  public:
    static constexpr float kOpenDelay = 0.25f;

    engine::Ref<CanvasSlider_Toggle> directActivateCanvas;  // found at start on this object
    engine::Ref<NotificationPopup> notificationPopup;
    bool startOpen = false;

    void Start() override;

    void InfoHangry();
    void InfoSwollen();
    void InfoFreeze();

  private:
    engine::Routine OpenAfter1();
};

}  // namespace snaptongue
