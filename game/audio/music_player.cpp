/*
 * Keeps a single music player alive across scenes and starts, stops or fades its source. Start
 * settles which player stays, by way of a static reference, and records the source's volume; both
 * fades take their pace from that volume. Playing or stopping follows the stored preference.
 */
#include "game/audio/music_player.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/sound/audio_source.h"

namespace snaptongue {

void MusicPlayer::EnsureMusicPref(engine::Prefs& prefs) {
    if (!prefs.HasKey(kMusicPref)) prefs.SetInt(kMusicPref, 1);
}

void MusicPlayer::Start() {
    EnsureMusicPref(prefs());
    if (thisMusicPlayer) {
        // A live player came along from an earlier scene: it plays on, this copy goes.
        if (thisMusicPlayer.get() != this) Destroy(entity());
        return;
    }
    thisMusicPlayer = this;
    DontDestroyOnLoad(entity());
    // Read before any fade has changed the volume, since this is the level FadeIn returns to.
    if (myAudio) originalVolume = myAudio->Volume();
    CheckTogglePlayer();
}

void MusicPlayer::CheckTogglePlayer() {
    // A missing preference reads as 0, so Start creates it before calling this.
    if (prefs().GetInt(kMusicPref, 0) == 1) {
        log().Info("MusicPlayer class .Play()");
        if (myAudio) myAudio->Play();
    } else {
        log().Info("MusicPlayer class .Stop()");
        if (myAudio) myAudio->Stop();
    }
}

void MusicPlayer::StartMusicPlayer() {
    StartRoutine("FadeIn", FadeIn());
}

void MusicPlayer::StopMusicPlayer() {
    StartRoutine("FadeOut", FadeOut());
}

// A player authored silent has nothing to fade (its steps would be zero).
engine::Routine MusicPlayer::FadeIn() {
    while (originalVolume > 0 && myAudio && myAudio->Volume() < originalVolume) {
        // The step scales with frame time, so a full fade takes about a second: at volume 0.5 and
        // 0.1 s frames, ten steps of 0.05.
        myAudio->SetVolume(myAudio->Volume() + DeltaTime() * originalVolume);
        co_await engine::NextFrame{};
    }
}

// Only the volume changes; the source is not stopped.
engine::Routine MusicPlayer::FadeOut() {
    while (originalVolume > 0 && myAudio && myAudio->Volume() > 0) {
        myAudio->SetVolume(myAudio->Volume() - DeltaTime() * originalVolume);
        co_await engine::NextFrame{};
    }
}

}  // namespace snaptongue
