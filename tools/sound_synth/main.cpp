// Writes the game's sound effects and music as WAV files into the folder given, then a stamp
// file that tells the build they are complete.
//   snaptongue-sounds OUT_DIR

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound_synth/effects.h"
#include "tools/sound_synth/music.h"
#include "tools/sound_synth/wav_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: snaptongue-sounds OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const synth::Buffer& samples) {
        if (synth::WriteWav(dir / (name + ".wav"), samples)) return true;
        std::cerr << "snaptongue-sounds: cannot write " << (dir / (name + ".wav")) << "\n";
        return false;
    };
    for (const synth::Clip& clip : synth::SoundEffects())
        if (!write(clip.name, clip.samples)) return 1;
    if (!write("music", synth::Music())) return 1;
    std::ofstream(dir / "sounds.stamp") << "complete\n";
    return 0;
}
