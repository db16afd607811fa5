#pragma once
// The title menu's choice of how the timer mode aims: throw (the arrow) or tap. It shows the
// saved method and flips it when pressed; the campaign always throws and saves that again.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIText;
}

namespace snaptongue {

class AccessSaveData;

class ClickMethodToggle : public engine::Component {
  public:
    static constexpr const char* kThrowLabel = "Aim: Throw";
    static constexpr const char* kTapLabel = "Aim: Tap";

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIText> label;

    void Start() override { Show(); }
    void Toggle();

  private:
    void Show();
};

}  // namespace snaptongue
