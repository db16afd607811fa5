#pragma once
// The gate in front of play: no lives shows "Out of lives"; a first time goes to the
// tutorial; a due biome transition comes before the next biome; otherwise the level loads.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace snaptongue {

class AccessSaveData;
class LevelManager;
class NotificationPopup;

class LevelLifeController : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<NotificationPopup> notificationPopup;

    // "hangry", "replay", "next", or anything else (back to "Start").
    void LevelSelectButtonPress(const std::string& option);
    // The numbered level buttons, 21, 41, 61, 81 and 101 included.
    void LevelSelectButtonPress(int level);

  private:
    bool OutOfLives();
    void Load(const std::string& scene);
};

}  // namespace snaptongue
