#pragma once
// The sound service: clips by name, voices for AudioSources. Every voice belongs to a group
// (music or effects) whose volume scales it, and everything can be muted at once (the window
// is away). Headless runs keep a record of every sound started, for tests.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/sound/audio_clip.h"

namespace engine {

class Log;
class SoundBackend;
struct Time;

enum class SoundGroup { Effects, Music };

struct PlayedSound {
    std::string clip;    // the clip's name
    std::string source;  // the name of the AudioSource's entity
    float volume = 1;    // as played: the source's volume times its group's
    double time = 0;     // scene time when it started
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

    // For AudioSource: voices are small ids; -1 is none. `volume` is the source's own.
    int Play(const AudioClip& clip, const std::string& source, float volume, bool loop,
             SoundGroup group = SoundGroup::Effects);
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    bool IsPlaying(int voice) const;

    // 0..1; the voices playing follow at once.
    void SetGroupVolume(SoundGroup group, float volume);
    float GroupVolume(SoundGroup group) const;
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

  private:
    AudioClipRef Load(const std::string& name, bool streamed);

    std::vector<std::filesystem::path> roots_;
    SoundBackend& backend_;
    const Time& time_;
    Log& log_;
    std::map<std::string, AudioClipRef> clips_;

    struct Voice {
        SoundGroup group;
        float volume;  // the source's own
    };
    float Effective(const Voice& v) const;
    void Reapply();

    std::map<int, Voice> voices_;
    float groupVolume_[2] = {1, 1};
    bool muted_ = false;
};

}  // namespace engine
