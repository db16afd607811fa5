#pragma once
// The pulse of the "twitch" animators and the tap-here hint: a counter that runs a triangle
// wave between 0.99 and 1.01, one step of frame time / timeFactor per frame, turning once it
// has passed a bound.

namespace snaptongue {

struct TwitchPulse {
    float timeCounter = 1.0f;
    bool timeCounterUp = false;

    void Step(float dt, float timeFactor) {
        const float step = dt / timeFactor;
        // The bounds are compared in double precision, as the counter's readers expect.
        if (timeCounterUp) {
            timeCounter += step;
            if (static_cast<double>(timeCounter) > 1.01) timeCounterUp = false;
        } else {
            timeCounter -= step;
            if (static_cast<double>(timeCounter) < 0.99) timeCounterUp = true;
        }
    }
    // The uniform scale of the pulsing element.
    float Scale(float sizeFactor) const { return (1 - timeCounter) * sizeFactor + 1; }
    // The alpha of a pulsing colour: strongest at the low end of the wave.
    float Alpha(float sizeFactor) const { return (1.01f - timeCounter) * sizeFactor * 10; }
};

}  // namespace snaptongue
