#pragma once
// A cog that turns while a timed screen is shown and takes the player back to "Start" when
// its time is up. It turns by a fixed angle per frame, like the other cogs.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace snaptongue {

class LevelManager;

class CogTimerLeft : public engine::Component {
  public:
    static constexpr float kDegreesPerFrame = 1;

    float cogTimer = 10;                     // seconds until the return, per scene
    engine::Ref<LevelManager> levelManager;  // looked up when the scene starts

    void Start() override;
    void Update() override;
};

}  // namespace snaptongue
