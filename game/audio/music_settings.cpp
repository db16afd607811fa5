/*
 * Keeps the button's picture, the stored preference and the live player in step: Awake shows what
 * is stored, and ToggleMusic flips it.
 */
#include "game/audio/music_settings.h"

#include "engine/core/prefs.h"
#include "engine/uikit/ui_image.h"
#include "game/audio/music_player.h"

namespace snaptongue {

void MusicSettings::Awake() {
    MusicPlayer::EnsureMusicPref(prefs());
    Show(prefs().GetInt(MusicPlayer::kMusicPref) != 0);
}

void MusicSettings::Show(bool on) {
    musicOn = on;
    const size_t index = on ? 1 : 0;
    auto* image = GetComponent<engine::UIImage>();
    // With too few sprites the picture stays as it was.
    if (image && index < musicButtonSprite.size()) image->sprite = musicButtonSprite[index];
}

void MusicSettings::ToggleMusic() {
    const bool on = !musicOn;
    Show(on);
    // Stored before the player is called, because CheckTogglePlayer reads the preference.
    prefs().SetInt(MusicPlayer::kMusicPref, on ? 1 : 0);
    if (auto* player = FindObjectOfType<MusicPlayer>()) player->CheckTogglePlayer();
}

}  // namespace snaptongue
