/*
 * Grants the reward of a watched video and presents it on a sliding panel. Show_Add_ItemEarned
 * puts the icon and button back in order, asks the panel in, pauses the read-outs, then has
 * GrantItem look the item up in one table for its texts, picture and save method. The panel's
 * button starts a routine that flies the icon off, sends the panel out and lets the read-outs run
 * again. Start has to come before the first showing, as it takes the icon place that each showing
 * returns to.
 */
#include "game/ui/ad_added_updater.h"

#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/progress/access_save_data.h"
#include "game/services/analytics.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/lives_display.h"
#include "game/ui/notification_popup.h"
#include "game/ui/pausable_readout.h"

namespace snaptongue {
namespace {

// The two member pointers let a row name both the sprite to show and the save method to call, so
// GrantItem needs no branch per item.
struct Reward {
    const char* log;
    const char* caption;
    const char* analytics;
    engine::Sprite AdAddedUpdater::*icon;
    void (AccessSaveData::*grant)(int);
};

// Item N is entry N - 1.
constexpr Reward kRewards[] = {
    {"Life Earned!!!", "You gained a life", "Life", &AdAddedUpdater::lifeSprite,
     &AccessSaveData::IncrementLifeCounts},
    {"Hangry Power Added!!!", "Hangry Power Added", "Hangry", &AdAddedUpdater::hangrySprite,
     &AccessSaveData::AddPowerUp_Hangry},
    {"Swollen Power Added!!!", "Swollen Power Added", "Swollen", &AdAddedUpdater::swollenSprite,
     &AccessSaveData::AddPowerUp_Swollen},
    {"Freeze Power Added!!!", "Freeze Power Added", "Freeze", &AdAddedUpdater::freezeSprite,
     &AccessSaveData::AddPowerUp_Freeze},
};
// kFreeze is the last item number, 4, so this holds only with four rows; an item added on one side
// alone stops the build.
static_assert(std::size(kRewards) == AdAddedUpdater::kFreeze);

}  // namespace

void AdAddedUpdater::Start() {
    originalAnchor = IconAnchor(iconWon.get());
}

void AdAddedUpdater::Show_Add_ItemEarned(int itemNum) {
    // An earlier fly-off leaves the icon shrunk and away from its place, and the button switched
    // off; both are undone before the panel comes in.
    ResetFlyOffIcon(iconWon.get(), originalAnchor);
    if (startAnimationGoButton) startAnimationGoButton->enabled = true;
    // The message has done its work; left up, it would keep the reward waiting its turn.
    if (notificationPopup && notificationPopup->IsShown()) notificationPopup->RemovePopup();
    if (canvasSlider) canvasSlider->ActivateCanvas();
    PauseReadouts(true);
    GrantItem(itemNum);
}

void AdAddedUpdater::GrantItem(int itemNum) {
    // Guards the table index below: item 2 reads entry 1, Hangry, while 0 or 5 would read outside
    // the four rows.
    if (itemNum < kLife || itemNum > kFreeze) {
        // The panel stays up with what it showed last; its button closes it as ever.
        log().Info("Invalid item being added via AdAddedUpdater: " + std::to_string(itemNum));
        return;
    }
    const Reward& reward = kRewards[itemNum - 1];
    log().Info(reward.log);
    if (itemEarned) itemEarned->text = reward.caption;
    // ButtonStartAnimation later reads this picture to choose the path of the fly-off.
    if (iconWon) iconWon->sprite = this->*reward.icon;
    AccessSaveData& save = *accessSaveData;
    (save.*reward.grant)(1);
    if (auto* analytics = FindObjectOfType<Analytics>())
        analytics->CustomEvent("Ad Watched", {{"Rewarded Item", std::string(reward.analytics)}});
}

void AdAddedUpdater::PauseReadouts(bool paused) {
    // The cast gives both entries the same pointer type, which the braced list needs. Either
    // read-out may be absent.
    for (PausableReadout* readout : {bankControllerStartScreen.get(),
                                     static_cast<PausableReadout*>(panelDisplayer_Life.get())}) {
        if (!readout) continue;
        if (paused)
            readout->StopUpdatingValues();
        else
            readout->StartUpdatingValues();
    }
}

void AdAddedUpdater::ButtonStartAnimation() {
    // A second tap would start a second routine counting down the same animationTimer.
    if (startAnimationGoButton) startAnimationGoButton->enabled = false;
    animationTimer = 1;
    // The item number isn't kept, so the picture tells a life from a power-up. The test for an
    // image keeps two empty sprites from passing as a life.
    const bool life = iconWon && iconWon->sprite.image && iconWon->sprite.image == lifeSprite.image;
    StartRoutine(FlyOff(life ? FlyOffPath::Down : FlyOffPath::Left));
}

engine::Routine AdAddedUpdater::FlyOff(FlyOffPath path) {
    const float d = FlyOffDistance(path, engine().ScreenSize());
    // StepFlyOff takes the frame time off the timer by reference, which ends the loop: at 0.25 s a
    // frame, four steps.
    while (animationTimer > 0) {
        StepFlyOff(animationTimer, DeltaTime(), path, d, originalAnchor, iconWon.get(),
                   plus1.get());
        co_await engine::NextFrame{};
    }
    if (canvasSlider) canvasSlider->ExitCanvas();
    PauseReadouts(false);
    if (audioSoundFX) audioSoundFX->PlayAchFX();
}

}  // namespace snaptongue
