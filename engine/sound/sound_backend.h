#pragma once
// What a backend does for sound: SDL2_mixer when windowed, a recorder when headless.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound/sound.h"

namespace engine {

struct LoadedClip {
    int id = -1;  // -1: could not be loaded
    double lengthSeconds = 0;
};

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // `streamed`: opened to be read as it plays (music), not decoded whole.
    virtual LoadedClip LoadClip(const std::filesystem::path& file, bool streamed,
                                std::string& error) = 0;
    // The clip is no longer used: whatever was loaded for it goes (a voice playing it stops).
    virtual void Release(const AudioClip& clip) = 0;
    virtual int Play(const AudioClip& clip, const PlayedSound& what) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual const std::vector<PlayedSound>& Played() const = 0;
    virtual void ClearPlayed() = 0;
};

}  // namespace engine
