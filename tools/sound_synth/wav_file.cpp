/*
 * Writes a complete header sized from the sample count, then streams the samples one by one as
 * 16-bit values.
 */
#include "tools/sound_synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

// Emits the lowest byte first, as WAV requires, whatever the host's byte order.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Buffer& samples) {
    std::ofstream out(file, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 + 24 + 8 header bytes, plus the data.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);                // bytes per frame
    Put(out, 16, 2);               // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping keeps the result within ±32767, so the int16_t cast cannot wrap.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
    }
    // A failed open stays recorded in the stream, so it shows up here.
    return static_cast<bool>(out);
}

}  // namespace synth
