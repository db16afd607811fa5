#pragma once
// The rewarded videos of a screen: the local advertising service with its sponsored clip over
// everything, the reward panel (AdAddedUpdater), and the offering buttons: the message popup's
// "Watch" (a life when out of lives, a power-up with the hint) and any other button given to
// OfferReward, such as the lives panel's life button.

#include <memory>

#include "engine/uikit/ui_text.h"
#include "game/services/service_settings.h"

namespace engine {
class Scene;
class UIButton;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class AdAddedUpdater;
class AdvertisingService;
class AudioSoundFX;
class NotificationPopup;
class RewardedAdButton;
}  // namespace snaptongue

namespace snaptongue::authoring {
struct Place;
}

namespace snaptongue::content {

struct RewardOffers {
    std::shared_ptr<AdvertisingService> advertising;
    // The services' settings, read once for the whole screen.
    ServiceSettings settings;
    AdAddedUpdater* updater = nullptr;
};

// `sounds` plays the jingle of a collected reward; null builds a menu's own.
RewardOffers BuildRewardOffers(engine::Scene& scene, AccessSaveData& save, NotificationPopup& popup,
                               AudioSoundFX* sounds);

// Makes `button` offer `item` for a watched video; the text saying why it cannot be pressed
// goes at `statusPlace`, relative to the button, aligned as `statusAlign` says.
RewardedAdButton& OfferReward(engine::Scene& scene, const RewardOffers& offers,
                              engine::UIButton& button, int item,
                              const authoring::Place& statusPlace, engine::TextAlign statusAlign);

}  // namespace snaptongue::content
