#pragma once
// A developer tool on the title menu of developer builds: type a level, press go, and play it
// with every level before it at 3 stars and every biome transition due again.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UIInputField;
}

namespace snaptongue {

class AccessSaveData;
class LevelManager;

class JumpToLevel : public engine::Component {
  public:
    engine::Ref<LevelManager> levelManager;
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIInputField> inputfield;
    int32_t x = 0;  // the parsed level

    void GoToLevel();
};

}  // namespace snaptongue
