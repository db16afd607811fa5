#pragma once
// The scene flow as the floors below it call it: the active scene's name, and a move to
// another scene. The level manager implements it; the save service, which restarts the game
// after a full reset and warns on its test screens, reaches it through this.

#include <string>

#include "engine/core/component.h"

namespace snaptongue {

class SceneFlow : public engine::Component {
  public:
    virtual void LoadLevel(const std::string& name) = 0;
    virtual std::string CurrentLevelName() const = 0;
};

}  // namespace snaptongue
