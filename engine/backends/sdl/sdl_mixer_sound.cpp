#include "engine/backends/sdl/sdl_mixer_sound.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;

bool OpenDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}
}  // namespace

SdlMixerSound::SdlMixerSound(Log& log) {
    open_ = OpenDevice();
    if (!open_) {
        // A machine without a sound card: keep going on the dummy driver, with silence.
        log.Warning(std::string("No audio device (") + Mix_GetError() +
                    "); using SDL's dummy audio driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = OpenDevice();
        if (!open_) log.Error(std::string("No sound: ") + Mix_GetError());
    }
    if (!open_) return;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, -1);
}

SdlMixerSound::~SdlMixerSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

LoadedClip SdlMixerSound::LoadClip(const std::filesystem::path& file, std::string& error) {
    if (!open_) {
        error = "no audio";
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return {};
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    chunks_.push_back(chunk);
    return {static_cast<int>(chunks_.size()) - 1,
            frameBytes > 0 ? static_cast<double>(chunk->alen) / frameBytes / frequency : 0};
}

int SdlMixerSound::Play(const AudioClip& clip, const PlayedSound& what) {
    if (!open_ || clip.BackendId() < 0) return -1;
    const int channel = Mix_PlayChannel(-1, chunks_[clip.BackendId()], what.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: dropped
    Mix_Volume(channel, static_cast<int>(what.volume * MIX_MAX_VOLUME + 0.5f));
    const int voice = nextVoice_++;
    channelOwner_[channel] = voice;
    return voice;
}

int SdlMixerSound::ChannelOf(int voice) const {
    auto it = std::find(channelOwner_.begin(), channelOwner_.end(), voice);
    return it == channelOwner_.end() ? -1 : static_cast<int>(it - channelOwner_.begin());
}

void SdlMixerSound::Stop(int voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelOwner_[ch] = -1;
    }
}

void SdlMixerSound::SetVolume(int voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0)
        Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool SdlMixerSound::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace engine
