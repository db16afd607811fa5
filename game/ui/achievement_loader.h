#pragma once
// One entry of the achievement list: drawn at full strength with its check mark when the
// achievement is won, at half strength without it otherwise, as the record stands when the
// list opens.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIImage;
}

namespace snaptongue {

class AccessSaveData;

class AchievementLoader : public engine::Component {
  public:
    static constexpr const char* kCheckMarkChild = "CheckMark";

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIImage> checkMark;  // found at start: the child "CheckMark"'s image
    int achievementNumber = 0;

    void Start() override;
};

}  // namespace snaptongue
