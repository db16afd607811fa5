/*
 * Plays an entity's sounds through the engine's sound system. voice_ holds the voice of the
 * current clip, or -1 after Stop. One-shots are not tracked, so Stop and SetVolume do not reach
 * them.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/sound/sound.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    engine().sound().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Otherwise the old voice would play on with its number overwritten, out of Stop's reach.
    Stop();
    if (clip) voice_ = engine().sound().Play(*clip, entity().name, volume_, loop, group);
}

void AudioSource::Stop() {
    engine().sound().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    return engine().sound().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (oneShot)
        engine().sound().Play(*oneShot, entity().name,
                              volume_ * std::clamp(volumeScale, 0.0f, 1.0f), false, group);
}

}  // namespace engine
