#pragma once
// Where the save service's words for the player go. The scene's message popup (game/ui)
// implements it, so the service only reports and the UI shows.

#include <string>

#include "engine/core/component.h"

namespace snaptongue {

class SaveMessages : public engine::Component {
  public:
    // A message the player must read: it waits behind one already shown.
    virtual void ShowWhenFree(const std::string& header, const std::string& details) = 0;
    // That this build is a test build.
    virtual void TestVersionWarning() = 0;
};

}  // namespace snaptongue
