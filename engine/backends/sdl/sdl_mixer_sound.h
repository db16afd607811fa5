#pragma once
// Sound through SDL2_mixer: clips decoded into chunks when first played, and music streamed
// from its file (one piece at a time, SDL2_mixer's music channel). The sound device is looked for
// once; without one, SDL's dummy driver takes its place (said once in the log), so the game runs
// the same with silence.

#include <vector>

#include "engine/backends/sdl/sdl_add_ons.h"
#include "engine/sound/sound_backend.h"

namespace engine {

class Log;

class SdlMixerSound final : public SoundBackend {
  public:
    explicit SdlMixerSound(Log& log);
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    LoadedClip LoadClip(const std::filesystem::path& file, bool streamed,
                        std::string& error) override;
    void Release(const AudioClip& clip) override;
    int Play(const AudioClip& clip, const PlayedSound& what) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    const std::vector<PlayedSound>& Played() const override { return none_; }
    void ClearPlayed() override {}

  private:
    // The mixer channel a voice still owns, or -1.
    int ChannelOf(int voice) const;
    int PlayMusic(const AudioClip& clip, const PlayedSound& what);
    // The clip's chunk, decoded on first use; null when it cannot be (logged once).
    Mix_Chunk* ChunkOf(int id);

    Log& log_;
    const MixerCalls* mix_;  // null without SDL2_mixer: silence
    bool open_ = false;
    // By clip id: a chunk (once played) and its file (until decoded), or a piece of music;
    // all empty once released.
    std::vector<Mix_Chunk*> chunks_;
    std::vector<std::filesystem::path> files_;
    std::vector<Mix_Music*> music_;
    std::vector<int> channelOwner_;  // voice playing on each channel
    int musicVoice_ = -1;            // the voice the music channel plays
    int musicClip_ = -1;
    int nextVoice_ = 0;
    std::vector<PlayedSound> none_;
};

}  // namespace engine
