#pragma once
// The tongue's course as a pure rule: a throw, a contact and a frame change its state, its two
// clocks and its length factors, from the throw's length factor, the speed factor and the frame
// time alone. The Tongue component applies it to its entity (rotation, scale, collider, sound);
// the autoplayer runs it ahead to see where the tip will be.

#include <cstdint>
#include <optional>

namespace snaptongue {

enum class ETongueState : int32_t {
    shooting = 0,   // stretching out, or holding at full length
    recoiling = 1,  // being pulled back
    still = 2,      // at rest, length 0: the only state that accepts a throw
};

// Seconds at speed factor 1; all three must be positive.
struct TongueTiming {
    float shootDurationStart = 0.25f;   // a stretch of length factor 1
    float waitTime = 0.1f;              // the hold at full length
    float recoilDurationStart = 0.25f;  // a recoil
};

struct TongueMotion {
    ETongueState tongueState = ETongueState::still;
    float shootDurationTimer = 0;       // seconds; a long throw's starts below zero
    float recoilDurationRemaining = 0;  // seconds of recoil left
    float shootDistancePercent = 0;     // the throw's length factor; the recoil starts from it
    float tongueShoot = 0;              // the length factor while shooting
    float tongueRecoil = 0;             // the length factor while recoiling
};

// At rest, as the scene starts: the recoil clock holds a whole recoil at speed factor 1.
TongueMotion RestingTongue(const TongueTiming& timing);

// A throw of length factor `distancePercent` from rest. Its clock starts below the stretch's
// end by the throw's own share, so a throw of factor p takes p times the base duration.
TongueMotion StartThrow(TongueMotion motion, const TongueTiming& timing, float distancePercent);

// Whatever touched it, the tongue pulls back from the length reached; while it recoils it
// ignores contacts (the bugs still take theirs).
TongueMotion RecoilOnContact(TongueMotion motion);

struct TongueFrame {
    TongueMotion motion;
    std::optional<float> length;  // the length factor to show; none when it was at rest
};

// One frame of `dt` seconds under the speed factor `speed`. The recoil clock keeps the length
// it was given at the end of the last recoil, so a recoil under another speed factor starts
// scaled by their ratio.
TongueFrame StepTongue(TongueMotion motion, const TongueTiming& timing, float speed, float dt);

}  // namespace snaptongue
