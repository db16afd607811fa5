#pragma once
// The sound service: clips by name, voices for AudioSources. Headless runs keep a record of
// every sound started, for tests.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/sound/audio_clip.h"

namespace engine {

class Log;
class SoundBackend;
struct Time;

struct PlayedSound {
    std::string clip;    // the clip's name
    std::string source;  // the name of the AudioSource's entity
    float volume = 1;
    double time = 0;  // scene time when it started
    bool loop = false;
};

class Sound {
  public:
    Sound(std::vector<std::filesystem::path> assetRoots, SoundBackend& backend, const Time& time,
          Log& log);

    AudioClipRef Clip(const std::string& name);
    // A clip streamed from its file as it plays: long music, kept compressed.
    AudioClipRef Music(const std::string& name);
    // Forgets the clips nothing holds any more (after a scene change).
    void ReleaseUnused();
    // The clips held now, missing ones counted too.
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    // Headless: everything started so far, oldest first. Windowed: empty.
    const std::vector<PlayedSound>& Played() const;
    void ClearPlayed();

    // For AudioSource: voices are small ids; -1 is none.
    int Play(const AudioClip& clip, const std::string& source, float volume, bool loop);
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    bool IsPlaying(int voice) const;

  private:
    AudioClipRef Load(const std::string& name, bool streamed);

    std::vector<std::filesystem::path> roots_;
    SoundBackend& backend_;
    const Time& time_;
    Log& log_;
    std::map<std::string, AudioClipRef> clips_;
};

}  // namespace engine
