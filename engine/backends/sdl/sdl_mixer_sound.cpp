#include "engine/backends/sdl/sdl_mixer_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/sound/clip_length.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;

// True when a Linux machine plainly has nothing to play on: no sound server and no sound card.
// SDL would then try ALSA, which fails loudly on stderr, before the dummy driver.
bool NoSoundHardware() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return false;
    }
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (!cards || !std::getline(cards, first)) return true;
    return first.find("no soundcards") != std::string::npos;
}

bool OpenDevice(const MixerCalls& mix) {
    return mix.Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

// The driver's list of output devices, read before anything is opened: on a machine without a
// sound card it is empty, and a failed open would cost a tenth of a second to close again.
// Empty when the driver itself does not start; nothing when it cannot tell (-1).
std::optional<std::string> WhyNoDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
    if (SDL_GetNumAudioDevices(0) == 0) return std::string("no output device");
    return std::nullopt;
}
}  // namespace

SdlMixerSound::SdlMixerSound(Log& log) : log_(log), mix_(OpenSdlMixer(log)) {
    if (!mix_) {
        log.Error("No sound: SDL2_mixer is missing");
        return;
    }
#ifdef __linux__
    if (NoSoundHardware()) {
        log.Info("No sound card: the game plays silently");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
#endif
    std::optional<std::string> missing = WhyNoDevice();
    if (!missing) {
        open_ = OpenDevice(*mix_);
        if (!open_) missing = SDL_GetError();
    }
    if (missing) {
        // A machine without a sound card: keep going on the dummy driver, with silence.
        log.Warning("No audio device (" + *missing + "); using SDL's dummy audio driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice(*mix_);
        if (!open_) log.Error(std::string("No sound: ") + SDL_GetError());
    }
    if (!open_) return;
    mix_->Mix_Init(MIX_INIT_OGG);
    mix_->Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, -1);
}

SdlMixerSound::~SdlMixerSound() {
    if (!open_) return;
    mix_->Mix_HaltChannel(-1);
    mix_->Mix_HaltMusic();
    for (Mix_Chunk* c : chunks_)
        if (c) mix_->Mix_FreeChunk(c);
    for (Mix_Music* m : music_)
        if (m) mix_->Mix_FreeMusic(m);
    mix_->Mix_CloseAudio();
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

LoadedClip SdlMixerSound::LoadClip(const std::filesystem::path& file, bool streamed,
                                   std::string& error) {
    if (!open_) {
        error = "no audio";
        return {};
    }
    const int id = static_cast<int>(chunks_.size());
    if (streamed) {
        Mix_Music* music = mix_->Mix_LoadMUS(file.c_str());
        if (!music) {
            error = SDL_GetError();
            return {};
        }
        chunks_.push_back(nullptr);
        music_.push_back(music);
        files_.emplace_back();
        return {id, std::max(0.0, mix_->Mix_MusicDuration(music))};
    }
    // A clip is decoded when it is first played (many never are in a scene); its header is
    // read now, so that a file that is no sound is reported with the scene that asks for it.
    const std::optional<double> seconds = ClipSeconds(file, error);
    if (!seconds) return {};
    chunks_.push_back(nullptr);
    music_.push_back(nullptr);
    files_.push_back(file);
    return {id, *seconds};
}

Mix_Chunk* SdlMixerSound::ChunkOf(int id) {
    if (!chunks_[id] && !files_[id].empty()) {
        chunks_[id] = mix_->Mix_LoadWAV_RW(SDL_RWFromFile(files_[id].c_str(), "rb"), 1);
        if (!chunks_[id])
            log_.Warning("Sound unreadable: " + files_[id].string() + ": " + SDL_GetError());
        files_[id].clear();  // tried once
    }
    return chunks_[id];
}

void SdlMixerSound::Release(const AudioClip& clip) {
    const int id = clip.BackendId();
    if (id < 0 || id >= static_cast<int>(chunks_.size())) return;
    if (Mix_Chunk* chunk = chunks_[id])
        mix_->Mix_FreeChunk(chunk);  // halts the channels playing it
    if (Mix_Music* music = music_[id]) {
        if (musicClip_ == id) {
            mix_->Mix_HaltMusic();
            musicVoice_ = musicClip_ = -1;
        }
        mix_->Mix_FreeMusic(music);
    }
    chunks_[id] = nullptr;
    music_[id] = nullptr;
    files_[id].clear();
}

int SdlMixerSound::Play(const AudioClip& clip, const PlayedSound& what) {
    const int id = clip.BackendId();
    if (!open_ || id < 0 || id >= static_cast<int>(chunks_.size())) return -1;
    if (music_[id]) return PlayMusic(clip, what);
    Mix_Chunk* chunk = ChunkOf(id);
    if (!chunk) return -1;
    const int channel = mix_->Mix_PlayChannelTimed(-1, chunk, what.loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: dropped
    mix_->Mix_Volume(channel, static_cast<int>(what.volume * MIX_MAX_VOLUME + 0.5f));
    const int voice = nextVoice_++;
    channelOwner_[channel] = voice;
    return voice;
}

int SdlMixerSound::PlayMusic(const AudioClip& clip, const PlayedSound& what) {
    // A new piece takes the music channel from the one before.
    if (mix_->Mix_PlayMusic(music_[clip.BackendId()], what.loop ? -1 : 1) != 0) return -1;
    mix_->Mix_VolumeMusic(static_cast<int>(what.volume * MIX_MAX_VOLUME + 0.5f));
    musicVoice_ = nextVoice_++;
    musicClip_ = clip.BackendId();
    return musicVoice_;
}

int SdlMixerSound::ChannelOf(int voice) const {
    auto it = std::find(channelOwner_.begin(), channelOwner_.end(), voice);
    return it == channelOwner_.end() ? -1 : static_cast<int>(it - channelOwner_.begin());
}

void SdlMixerSound::Stop(int voice) {
    if (voice >= 0 && voice == musicVoice_) {
        mix_->Mix_HaltMusic();
        musicVoice_ = musicClip_ = -1;
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        mix_->Mix_HaltChannel(ch);
        channelOwner_[ch] = -1;
    }
}

void SdlMixerSound::SetVolume(int voice, float volume) {
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
    if (voice >= 0 && voice == musicVoice_)
        mix_->Mix_VolumeMusic(level);
    else if (const int ch = ChannelOf(voice); ch >= 0)
        mix_->Mix_Volume(ch, level);
}

bool SdlMixerSound::IsPlaying(int voice) const {
    if (voice >= 0 && voice == musicVoice_) return mix_->Mix_PlayingMusic() != 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && mix_->Mix_Playing(ch);
}

}  // namespace engine
