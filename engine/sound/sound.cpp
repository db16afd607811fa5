/*
 * Hands out clips by name and keeps track of the voices that play them. Load answers from a cache
 * of clips and otherwise finds the file and has the backend load it. Play stores each started
 * voice with its group and its own volume, so that a later change of group volume or mute can be
 * worked out anew by Effective and pushed to the backend by Reapply. Voice ids come from the
 * backend, and a negative one means no voice.
 */
#include "engine/sound/sound.h"

#include <algorithm>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/sound/sound_backend.h"

namespace engine {

Sound::Sound(std::vector<std::filesystem::path> assetRoots, SoundBackend& backend, const Time& time,
             Log& log)
    : roots_(std::move(assetRoots)), backend_(backend), time_(time), log_(log) {}

AudioClipRef Sound::Clip(const std::string& name) {
    return Load(name, false);
}

AudioClipRef Sound::Music(const std::string& name) {
    return Load(name, true);
}

AudioClipRef Sound::Load(const std::string& name, bool streamed) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    LoadedClip loaded;
    // The compressed form first: music ships as OGG where the build could make it.
    const auto file = streamed ? FindAsset(roots_, "sounds", name, {".ogg", ".wav"})
                               : FindAsset(roots_, "sounds", name, {".wav", ".ogg"});
    if (file) {
        std::string error;
        loaded = backend_.LoadClip(*file, streamed, error);
        if (loaded.id < 0) log_.Warning("Sound unreadable: " + file->string() + ": " + error);
    } else {
        log_.Warning("Sound not found: " + name);
    }
    // A missing clip is kept under its name: logged once, plays nothing.
    auto clip = std::make_shared<const AudioClip>(name, loaded.id, loaded.lengthSeconds, streamed);
    clips_[name] = clip;
    return clip;
}

void Sound::ReleaseUnused() {
    // The cache itself holds one reference, so a use count of 1 means that no one else has the
    // clip. The backend lets go of its data before the entry disappears.
    std::erase_if(clips_, [&](const auto& entry) {
        const AudioClipRef& clip = entry.second;
        // A missing clip stays known, so that it is logged only once.
        if (!clip->Loaded() || clip.use_count() > 1) return false;
        backend_.Release(*clip);
        return true;
    });
}

const std::vector<PlayedSound>& Sound::Played() const {
    return backend_.Played();
}
void Sound::ClearPlayed() {
    backend_.ClearPlayed();
}

int Sound::Play(const AudioClip& clip, const std::string& source, float volume, bool loop,
                SoundGroup group) {
    if (!clip.Loaded()) return -1;
    // Voices that ended are forgotten here, so the table stays as small as what plays.
    std::erase_if(voices_, [&](const auto& v) { return !backend_.IsPlaying(v.first); });
    // The volume is stored unscaled: a source at 0.5 in a group at 0.4 plays at 0.2, and raising
    // the group to 1 later brings it to 0.5.
    const Voice v{group, volume};
    const int voice =
        backend_.Play(clip, PlayedSound{clip.name(), source, Effective(v), time_.now, loop});
    if (voice >= 0) voices_[voice] = v;
    return voice;
}

void Sound::Stop(int voice) {
    if (voice < 0) return;
    backend_.Stop(voice);
    voices_.erase(voice);
}

void Sound::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    // A voice that was stopped, or dropped by Play after it ended, is ignored.
    if (it == voices_.end()) return;
    it->second.volume = volume;
    backend_.SetVolume(voice, Effective(it->second));
}

void Sound::SetGroupVolume(SoundGroup group, float volume) {
    // The enum's value is the index, so groupVolume_ needs a slot for each SoundGroup.
    groupVolume_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    Reapply();
}

float Sound::GroupVolume(SoundGroup group) const {
    return groupVolume_[static_cast<int>(group)];
}

void Sound::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    Reapply();
}

float Sound::Effective(const Voice& v) const {
    // Muting changes no stored volume, so unmuting brings back what was set, including changes
    // made meanwhile.
    return muted_ ? 0.0f : v.volume * groupVolume_[static_cast<int>(v.group)];
}

void Sound::Reapply() {
    for (const auto& [voice, v] : voices_) backend_.SetVolume(voice, Effective(v));
}

bool Sound::IsPlaying(int voice) const {
    return voice >= 0 && backend_.IsPlaying(voice);
}

}  // namespace engine
