#pragma once
// Sound through SDL2_mixer. If no audio device opens, SDL's dummy driver takes its place
// (said once in the log), so the game runs the same with silence.

#include <SDL_mixer.h>

#include <vector>

#include "engine/sound/sound_backend.h"

namespace engine {

class Log;

class SdlMixerSound final : public SoundBackend {
  public:
    explicit SdlMixerSound(Log& log);
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    LoadedClip LoadClip(const std::filesystem::path& file, std::string& error) override;
    int Play(const AudioClip& clip, const PlayedSound& what) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    const std::vector<PlayedSound>& Played() const override { return none_; }
    void ClearPlayed() override {}

  private:
    // The mixer channel a voice still owns, or -1.
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<int> channelOwner_;  // voice playing on each channel
    int nextVoice_ = 0;
    std::vector<PlayedSound> none_;
};

}  // namespace engine
