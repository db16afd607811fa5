#pragma once
// On a button that offers a reward for a watched video: it sets the advertising service up
// and keeps the button pressable only while a video is ready (and, for a life button, only
// while its enabler allows). Without a service the button is never pressable.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIButton;
}

namespace snaptongue {

class AdvertisingService;
class LifeButtonEnabler;

class RewardedAdButton : public engine::Component {
  public:
    engine::Ref<LifeButtonEnabler> lifeButtonEnabler;  // absent on power-up buttons
    int itemWonNum = 0;                                // 1 life, 2 Hangry, 3 Swollen, 4 Freeze
    bool testMode = false;
    std::string placementId = "rewardedVideo";
    std::string gameId;
    // The service the button asks; none means rewarded videos cannot work here.
    std::shared_ptr<AdvertisingService> advertising;

    void Start() override;
    void Update() override;

    // A video of the placement can be shown now.
    bool VideoReady() const;

  private:
    bool Supported() const;

    engine::Ref<engine::UIButton> adButton;
};

}  // namespace snaptongue
