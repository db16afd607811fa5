#pragma once
// The game's sound effects, one recipe each, named as the scenes load them: a sound per bug
// key ("bug_<key>"), the tongue throws, the star results and the jingles of the menus.

#include <string>
#include <vector>

#include "tools/sound_synth/synth.h"

namespace synth {

struct Clip {
    std::string name;
    Buffer samples;
};

std::vector<Clip> SoundEffects();

}  // namespace synth
