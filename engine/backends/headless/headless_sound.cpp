#include "engine/backends/headless/headless_sound.h"

#include "engine/core/time.h"
#include "engine/sound/clip_length.h"

namespace engine {

LoadedClip HeadlessSound::LoadClip(const std::filesystem::path& file, bool /*streamed*/,
                                   std::string& error) {
    std::string why;
    const std::optional<double> seconds = ClipSeconds(file, why);
    // A WAV must read as one; another format that tells no length counts as zero seconds long.
    if (!seconds && file.extension() == ".wav") {
        error = why;
        return {-1, 0};
    }
    return {nextClip_++, seconds.value_or(0)};
}

int HeadlessSound::Play(const AudioClip& clip, const PlayedSound& what) {
    played_.push_back(what);
    const int voice = nextVoice_++;
    voices_[voice] = {time_.now, clip.LengthSeconds(), what.loop};
    return voice;
}

bool HeadlessSound::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || time_.now < it->second.start + it->second.length;
}

}  // namespace engine
