#pragma once
// The pictures of the three power-ups and of the gold prize, wherever one is shown: the bank,
// the award panels and the achievement list.

#include "content/authoring.h"
#include "engine/core/scene.h"

namespace snaptongue::content {

struct PowerUpPictures {
    const char* hangry;
    const char* swollen;
    const char* freeze;
    const char* gold;
};
inline constexpr PowerUpPictures kPowerUpPictures{"powerup_hangry", "powerup_swollen",
                                                  "powerup_freeze", "star_full"};

// An award panel's updater (achievements, rewarded videos) shows what it pays with these.
template <class Updater>
void SetPowerUpSprites(engine::Scene& scene, Updater& updater) {
    updater.hangrySprite = authoring::ImageSprite(scene, kPowerUpPictures.hangry);
    updater.swollenSprite = authoring::ImageSprite(scene, kPowerUpPictures.swollen);
    updater.freezeSprite = authoring::ImageSprite(scene, kPowerUpPictures.freeze);
}

}  // namespace snaptongue::content
