#pragma once
// The sound sources of a play scene and the music player. The clips are synthesised by the
// build (tools/sound_synth) into the generated assets.

namespace engine {
class Scene;
}

namespace snaptongue {
class AudioSoundFX;
class MusicPlayer;
}  // namespace snaptongue

namespace snaptongue::content {

AudioSoundFX& BuildSoundEffects(engine::Scene& scene);
// A menu's: only the jingle of a reward collected.
AudioSoundFX& BuildMenuSoundEffects(engine::Scene& scene);
MusicPlayer& BuildMusicPlayer(engine::Scene& scene);

}  // namespace snaptongue::content
