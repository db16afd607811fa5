#pragma once
// The background music: a gentle 32-bar tune in C major that loops without a seam.

#include "tools/sound_synth/synth.h"

namespace synth {

Buffer Music();

}  // namespace synth
