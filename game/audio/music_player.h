#pragma once
// The one background-music player of the game. The first to start survives every scene
// change; a player that a later scene brings along removes itself. The stored preference
// "music" (1 on, 0 off) decides whether it plays.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class Prefs;
}  // namespace engine

namespace snaptongue {

class MusicPlayer : public engine::Component {
  public:
    static constexpr const char* kMusicPref = "music";

    engine::Ref<engine::AudioSource> myAudio;  // expected to loop

    void Start() override;

    void StartMusicPlayer();  // fade in
    void StopMusicPlayer();   // fade out
    void CheckTogglePlayer();

    // The live player, or null before the first one started (or after its engine ended).
    static MusicPlayer* Live() { return thisMusicPlayer.get(); }
    float OriginalVolume() const { return originalVolume; }

    // Creates the preference as on when it is missing; shared with the music button.
    static void EnsureMusicPref(engine::Prefs& prefs);

  private:
    friend void ResetProcessState();
    static void ForgetLivePlayer() { thisMusicPlayer.reset(); }

    engine::Routine FadeIn();
    engine::Routine FadeOut();

    // One of the things that outlive a scene: the live player, read null once it is gone.
    static inline engine::Ref<MusicPlayer> thisMusicPlayer;
    float originalVolume = 1;
};

}  // namespace snaptongue
