#pragma once
// Sound with no device: every start is recorded; a voice counts as playing for its clip's
// length in scene time, read from the file's headers (nothing is decoded): a WAV must have
// one; an Ogg file without a readable length counts as zero seconds long unless looping.

#include <map>

#include "engine/sound/sound_backend.h"

namespace engine {

struct Time;

class HeadlessSound final : public SoundBackend {
  public:
    explicit HeadlessSound(const Time& time) : time_(time) {}

    LoadedClip LoadClip(const std::filesystem::path& file, bool streamed,
                        std::string& error) override;
    void Release(const AudioClip&) override {}
    int Play(const AudioClip& clip, const PlayedSound& what) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) const override;
    const std::vector<PlayedSound>& Played() const override { return played_; }
    void ClearPlayed() override { played_.clear(); }

  private:
    struct Voice {
        double start = 0;
        double length = 0;
        bool loop = false;
    };

    const Time& time_;
    int nextClip_ = 0;
    int nextVoice_ = 0;
    std::map<int, Voice> voices_;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
