/*
 * Writes both images' alpha every frame, zero while the tongue is out and otherwise the value
 * Start captured, so alpha set elsewhere is overwritten.
 */
#include "game/frog/aim_arrow_makes_way.h"

#include "engine/uikit/ui_image.h"
#include "game/frog/tongue.h"

namespace snaptongue {

void AimArrowMakesWay::Start() {
    if (arrow) arrowAlpha_ = arrow->color.a;
    if (bubble) bubbleAlpha_ = bubble->color.a;
}

void AimArrowMakesWay::Update() {
    const bool out = tongue && !tongue->IsTongueRecoiled();
    if (arrow) arrow->color.a = out ? 0 : arrowAlpha_;
    if (bubble) bubble->color.a = out ? 0 : bubbleAlpha_;
}

}  // namespace snaptongue
