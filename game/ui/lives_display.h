#pragma once
// The lives panel of the menu screens and the enabler of the life button beside it. The panel
// shows the lives and the time to the next one, and is what credits the lives that have come
// due; the enabler lets the life button be pressed only while lives are below the maximum.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/save/date_time.h"
#include "game/ui/pausable_readout.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;

class PanelDisplayer_Life : public PausableReadout {
  public:
    static constexpr float kRefreshSeconds = 0.1f;
    static constexpr const char* kNoCountdown = "--:--";

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIText> resetLifeTimerText;
    engine::Ref<engine::UIText> lifeCount;
    bool keepRefreshing = true;

    void Start() override;

    // The reward presentation pauses the read-out while it animates.
    void StopUpdatingValues() override;
    void StartUpdatingValues() override;

  private:
    engine::Routine RefreshTenthSecond();
    void ShowCountdown();

    bool needCoinTimer = false;
    int64_t countDownTimerDifference = 0;  // ticks
    DateTime resetTimeStamp;
};

class LifeButtonEnabler : public engine::Component {
  public:
    static constexpr float kCheckSeconds = 1;

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIButton> lifeAdButton;
    bool keepChecking = true;

    void Start() override;

    // Lives are below the maximum: the advertisement button may offer a life.
    bool ShowButton() const { return showButton; }

  private:
    engine::Routine UpdateOncePerSec();

    bool showButton = false;
};

}  // namespace snaptongue
