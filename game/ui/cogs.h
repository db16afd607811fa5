#pragma once
// The turning cogs of the menu and transition screens. They turn by a fixed angle per frame,
// not per second: a slower device turns them slower, as it always has.

#include "engine/core/component.h"

namespace snaptongue {

// Degrees per frame, counter-clockwise positive.
template <int kDegreesPerFrame>
class CogTurningPerFrame : public engine::Component {
  public:
    void Update() override;
};

class TopCog : public CogTurningPerFrame<-1> {};
class BottomCog : public CogTurningPerFrame<1> {};
class CogRight : public CogTurningPerFrame<-1> {};

}  // namespace snaptongue
