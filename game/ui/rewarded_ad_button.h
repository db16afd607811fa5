#pragma once
// On a button that offers a reward for a watched video: it sets the advertising service up,
// keeps the button pressable only while a video is ready (and, for a life button, only while
// its enabler allows), shows the video on a click, and hands a finished view's item to the
// screen's AdAddedUpdater. Without a service the button is never pressable. While it cannot
// be pressed, its status text says why.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace snaptongue {

class AdAddedUpdater;
class AdvertisingService;
class LifeButtonEnabler;
enum class ShowResult;

class RewardedAdButton : public engine::Component {
  public:
    static constexpr const char* kUnsupported = "Videos unavailable";
    static constexpr const char* kLivesFull = "Lives full";
    static constexpr const char* kLoading = "Loading video...";

    engine::Ref<AdAddedUpdater> adAddedUpdater;
    engine::Ref<LifeButtonEnabler> lifeButtonEnabler;  // absent on power-up buttons
    int itemWonNum = 0;                                // 1 life, 2 Hangry, 3 Swollen, 4 Freeze
    bool testMode = false;
    std::string placementId = "rewardedVideo";
    std::string gameId;
    // The service the button asks; none means rewarded videos cannot work here.
    std::shared_ptr<AdvertisingService> advertising;
    engine::Ref<engine::UIText> statusText;  // may be absent

    void Start() override;
    void Update() override;

    // A video of the placement can be shown now.
    bool VideoReady() const;

    // What the button's click does (wired where the button is built).
    void ShowAd();
    void HandleShowResult(ShowResult result);

  private:
    bool Supported() const;
    void ShowStatus();

    engine::Ref<engine::UIButton> adButton;
};

}  // namespace snaptongue
