#pragma once
// AudioSource: plays its clip. Play() starts the clip from its beginning, also when it is
// already playing; PlayOneShot() plays another clip over it without touching the main voice.
// The source's sound stops when it is destroyed.

#include "engine/core/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/sound.h"

namespace engine {

class AudioSource final : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipRef c) : clip(std::move(c)) {}
    ~AudioSource() override;

    AudioClipRef clip;
    SoundGroup group = SoundGroup::Effects;  // whose volume setting scales it
    bool loop = false;
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0..1; a playing voice follows at once

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    void Awake() override;

  private:
    float volume_ = 1;
    int voice_ = -1;
};

}  // namespace engine
