/*
 * Turns an entity by its template angle on each Update, whatever the frame time.
 */
#include "game/ui/cogs.h"

#include "engine/core/transform.h"

namespace snaptongue {

template <int kDegreesPerFrame>
void CogTurningPerFrame<kDegreesPerFrame>::Update() {
    transform().Rotate(static_cast<float>(kDegreesPerFrame));
}

// Update's body is visible only here, so a cog with a new angle needs its own instantiation.
template class CogTurningPerFrame<-1>;
template class CogTurningPerFrame<1>;

}  // namespace snaptongue
