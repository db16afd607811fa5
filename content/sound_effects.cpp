/*
 * Creates the audio sources of a scene and hands their addresses to the component that plays them.
 * Each effect sits on its own child entity under the AudioSoundFX entity, with its clip fetched by
 * name from the engine's sound service. A play scene gets the full set, whereas a menu gets the
 * same component with achievementFX alone filled in. Music is kept apart as one looping source in
 * the music group, on the same entity as its player.
 */
#include "content/sound_effects.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"
#include "game/audio/audio_sound_fx.h"
#include "game/audio/music_player.h"

namespace snaptongue::content {

namespace {

constexpr int kTongueSounds = 3;
constexpr float kJingleVolume = 0.8f;

// The source belongs to the new child entity, so callers keep its address without owning it. The
// clip name doubles as the entity's name.
engine::AudioSource& Source(engine::Scene& scene, engine::Entity& parent, const std::string& clip,
                            float volume = 1) {
    engine::Entity& e = scene.CreateEntity(clip, &parent);
    auto& source = e.AddComponent<engine::AudioSource>(scene.engine().sound().Clip(clip));
    source.SetVolume(volume);
    return source;
}

}  // namespace

AudioSoundFX& BuildSoundEffects(engine::Scene& scene) {
    engine::Entity& e = scene.CreateEntity("AudioSoundFX");
    auto& fx = e.AddComponent<AudioSoundFX>();
    // Counts from 1 because the clips are named tongue_1 to tongue_3.
    for (int i = 1; i <= kTongueSounds; ++i)
        fx.tongue.push_back(&Source(scene, e, "tongue_" + std::to_string(i), 0.7f));
    // Pushed in index order, so bug_Specific[i] holds the clip named by BugSoundKey(i). Code that
    // looks up a bug's sound by index depends on this order.
    for (int i = 0; i < AudioSoundFX::kBugSoundCount; ++i)
        fx.bug_Specific.push_back(
            &Source(scene, e, "bug_" + std::string(AudioSoundFX::BugSoundKey(i)), 0.8f));
    fx.powerUp_Generic = &Source(scene, e, "powerup");
    // The end of a level brings the summary, the stars and often an achievement at once.
    fx.stars_0 = &Source(scene, e, "stars_0", kJingleVolume);
    fx.stars_1_2 = &Source(scene, e, "stars_1_2", kJingleVolume);
    fx.stars_3 = &Source(scene, e, "stars_3", kJingleVolume);
    fx.startGameFX = &Source(scene, e, "start_game");
    fx.achievementFX = &Source(scene, e, "achievement", kJingleVolume);
    fx.summaryFX = &Source(scene, e, "summary", kJingleVolume);
    fx.popUpFX = &Source(scene, e, "popup");
    fx.bossAlertFX = &Source(scene, e, "boss_alert");
    return fx;
}

AudioSoundFX& BuildMenuSoundEffects(engine::Scene& scene) {
    engine::Entity& e = scene.CreateEntity("AudioSoundFX");
    auto& fx = e.AddComponent<AudioSoundFX>();
    fx.achievementFX = &Source(scene, e, "achievement", kJingleVolume);
    return fx;
}

MusicPlayer& BuildMusicPlayer(engine::Scene& scene) {
    engine::Entity& e = scene.CreateEntity("MusicPlayer");
    auto& music = e.AddComponent<engine::AudioSource>(scene.engine().sound().Music("music"));
    music.loop = true;
    music.group = engine::SoundGroup::Music;
    music.SetVolume(0.6f);
    auto& player = e.AddComponent<MusicPlayer>();
    player.myAudio = &music;
    return player;
}

}  // namespace snaptongue::content
