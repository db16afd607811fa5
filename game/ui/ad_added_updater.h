#pragma once
// The reward of a watched video, once per screen: it grants the item (saved before anything is
// shown), presents it on a sliding panel with the read-outs behind it paused, reports it to
// analytics, and when the player taps the panel's button sends the icon off and closes.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/ui/icon_fly_off.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class AudioSoundFX;
class CanvasSlider;
class NotificationPopup;
class PanelDisplayer_Life;
class PausableReadout;

class AdAddedUpdater : public engine::Component {
  public:
    // The reward items of the offering buttons.
    enum Item : int { kLife = 1, kHangry = 2, kSwollen = 3, kFreeze = 4 };

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<CanvasSlider> canvasSlider;
    engine::Ref<AudioSoundFX> audioSoundFX;
    // The menu bank (BankControllerStartScreen); absent where no bank is.
    engine::Ref<PausableReadout> bankControllerStartScreen;
    engine::Ref<PanelDisplayer_Life> panelDisplayer_Life;
    // The message whose button offered the video (may be absent): the reward takes its place.
    engine::Ref<NotificationPopup> notificationPopup;
    engine::Ref<engine::UIImage> iconWon;
    engine::Ref<engine::UIText> plus1;
    engine::Sprite lifeSprite;
    engine::Sprite hangrySprite;
    engine::Sprite swollenSprite;
    engine::Sprite freezeSprite;
    engine::Ref<engine::UIText> itemEarned;
    engine::Ref<engine::UIButton> startAnimationGoButton;

    void Start() override;

    // Grants and presents an item; called by RewardedAdButton on a finished view.
    void Show_Add_ItemEarned(int itemNum);
    // The panel's button: sends the icon off and closes the panel.
    void ButtonStartAnimation();

  private:
    void GrantItem(int itemNum);
    engine::Routine FlyOff(FlyOffPath path);
    void PauseReadouts(bool paused);

    float animationTimer = 1;
    engine::Vec2 originalAnchor;
};

}  // namespace snaptongue
