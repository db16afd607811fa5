#pragma once
// The line of the result panel that shows a loss taking a life: hidden until the lives drop
// below what they were when the scene started; then a heart with the count as it was, which
// drops to the new count a moment later, and when the next life comes.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;

class LifeLossNotice : public engine::Component {
  public:
    static constexpr float kDropSeconds = 0.6f;  // the old count shows this long first

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIImage> heart;
    engine::Ref<engine::UIText> count;
    engine::Ref<engine::UIText> details;  // "-1 life. Next in 29:59"

    // Credits the lives due first, so that only a life taken reads as lost.
    void Start() override;
    void Update() override;

    bool Shown() const { return shownFor >= 0; }

  private:
    void Show(bool shown);
    std::string NextLifeText() const;

    int livesAtStart = 0;
    float shownFor = -1;  // seconds since the life was taken; negative while none was
};

}  // namespace snaptongue
