#include "engine/backends/headless/headless_sound.h"

#include <SDL.h>

#include "engine/core/time.h"

namespace engine {

LoadedClip HeadlessSound::LoadClip(const std::filesystem::path& file, std::string& error) {
    LoadedClip clip{nextClip_++, 0};
    if (file.extension() != ".wav") return clip;
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) {
        error = SDL_GetError();
        return {-1, 0};
    }
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes > 0 && format.freq > 0)
        clip.lengthSeconds = static_cast<double>(bytes) / frameBytes / format.freq;
    SDL_FreeWAV(buffer);
    return clip;
}

int HeadlessSound::Play(const AudioClip& clip, const PlayedSound& what) {
    played_.push_back(what);
    const int voice = nextVoice_++;
    voices_[voice] = {time_.now, clip.LengthSeconds(), what.loop};
    return voice;
}

bool HeadlessSound::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || time_.now < it->second.start + it->second.length;
}

}  // namespace engine
