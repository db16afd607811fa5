#pragma once
// 16-bit mono PCM WAV files.

#include <filesystem>

#include "tools/sound_synth/synth.h"

namespace synth {

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples);

}  // namespace synth
