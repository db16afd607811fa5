/*
 * Moves the tongue through still, shooting and recoiling, and back to still. Each function takes
 * the motion by value and returns the changed copy, so a caller can run it ahead without touching
 * the real one.
 */
#include "game/frog/tongue_rule.h"

namespace snaptongue {

TongueMotion RestingTongue(const TongueTiming& timing) {
    TongueMotion motion;
    motion.recoilDurationRemaining = timing.recoilDurationStart;
    return motion;
}

TongueMotion StartThrow(TongueMotion motion, const TongueTiming& timing, float distancePercent) {
    const float start = timing.shootDurationStart;
    motion.tongueState = ETongueState::shooting;
    motion.shootDistancePercent = distancePercent;
    // With a start of 0.25 and a factor of 1.4 the clock begins at -0.1 and needs 0.35 s to reach
    // 0.25.
    motion.shootDurationTimer = start - start * distancePercent;
    return motion;
}

TongueMotion RecoilOnContact(TongueMotion motion) {
    if (motion.tongueState == ETongueState::recoiling) return motion;
    motion.shootDurationTimer = 0;
    motion.tongueState = ETongueState::recoiling;
    // The recoil shrinks from this value, so a throw cut short at 0.6 pulls back from 0.6 and not
    // from its intended length.
    motion.shootDistancePercent = motion.tongueShoot;
    return motion;
}

TongueFrame StepTongue(TongueMotion m, const TongueTiming& timing, float speed, float dt) {
    const float stretchTime = timing.shootDurationStart / speed;
    switch (m.tongueState) {
        case ETongueState::shooting:
            m.shootDurationTimer += dt;
            if (m.shootDurationTimer >= stretchTime) {
                m.tongueShoot = m.shootDistancePercent;
                // The clock keeps running through the hold: at speed 1 with the default timings it
                // holds from 0.25 to 0.35.
                if (m.shootDurationTimer > stretchTime + timing.waitTime / speed) {
                    m.tongueState = ETongueState::recoiling;
                    m.shootDurationTimer = 0;
                }
            } else {
                m.tongueShoot = m.shootDistancePercent * m.shootDurationTimer / stretchTime;
            }
            return {m, m.tongueShoot};
        case ETongueState::recoiling:
            m.recoilDurationRemaining -= dt;
            if (m.recoilDurationRemaining <= 0) {
                // Refilled here for the next recoil, since neither StartThrow nor RecoilOnContact
                // sets this clock.
                m.recoilDurationRemaining = timing.recoilDurationStart / speed;
                m.tongueState = ETongueState::still;
                m.tongueRecoil = 0;
            } else {
                m.tongueRecoil = m.recoilDurationRemaining / (timing.recoilDurationStart / speed) *
                                 m.shootDistancePercent;
            }
            return {m, m.tongueRecoil};
        case ETongueState::still:
            break;
    }
    return {m, std::nullopt};
}

}  // namespace snaptongue
