#pragma once
// A scene object standing for one kind of kill effect: the scene names it "SmokeEffect",
// "LegEffect" or "WingEffect", and a dying bug copies its prefab where it died. The look and
// the lifetime of the effect are the prefab's.

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace snaptongue {

class KillEffect : public engine::Component {
  public:
    engine::Prefab effect;
};

}  // namespace snaptongue
