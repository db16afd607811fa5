/*
 * Tests the music player and the button that switches it, each in a small headless scene built by
 * a lambda. The tests step the game by frames or seconds, then look at the stored preference, the
 * log, the list of sounds played and the source's volume. The preference links the two classes:
 * the player reads it when it starts, and the button shows it and changes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/authoring.h"
#include "content/sound_effects.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/prefs.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"
#include "engine/uikit/ui_image.h"
#include "game/audio/music_player.h"
#include "game/audio/music_settings.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// Gives a game whose preference file already holds a music choice. The lambda copies the value
// because it runs after this function has returned.
testsupport::HeadlessOptions WithStoredMusic(int value) {
    testsupport::HeadlessOptions options;
    options.prepareDataDir = [value](const std::filesystem::path& dir) {
        std::ofstream(dir / engine::Prefs::kFileName) << "music=" << value << "\n";
    };
    return options;
}

// --- MusicPlayer -------------------------------------------------------------------------

TEST(MusicPlayer, TheFirstStartCreatesThePreferenceAndPlays) {
    // The scene lambda fills this pointer in, so it can be used only once OneScene has built the
    // scene.
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    // The fallback of -1 tells a missing preference from a stored 0, so this proves that the 1 was
    // written.
    EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1), 1);
    EXPECT_TRUE(game->Logged("MusicPlayer class .Play()"));
    EXPECT_EQ(game->SoundCount("music"), 1);
    EXPECT_EQ(MusicPlayer::Live(), player);
    EXPECT_TRUE(player->entity().IsPersistent());
    // The tune is long enough to listen to for a while, and loops.
    EXPECT_GE(player->myAudio->clip->LengthSeconds(), 60);
    EXPECT_TRUE(game->SoundsPlayed().back().loop);
}

TEST(MusicPlayer, AStoredOffKeepsItSilent) {
    auto game =
        OneScene([&](engine::Scene& s) { content::BuildMusicPlayer(s); }, WithStoredMusic(0));
    game->StepFrames(1);
    EXPECT_TRUE(game->Logged("MusicPlayer class .Stop()"));
    EXPECT_EQ(game->SoundCount("music"), 0);
}

TEST(MusicPlayer, ALaterSceneKeepsTheLivePlayerAndDropsItsOwn) {
    engine::SceneTable table;
    table.Add("First", [](engine::Scene& s) { content::BuildMusicPlayer(s); });
    table.Add("Second", [](engine::Scene& s) {
        // The different volume shows which player survived: had the second scene's one taken over,
        // the volume checks at the end would see 0.2.
        content::BuildMusicPlayer(s).myAudio->SetVolume(0.2f);  // authored differently
    });
    testsupport::HeadlessGame game(std::move(table), "First");
    game.StepFrames(1);
    MusicPlayer* live = MusicPlayer::Live();
    const float authored = live->OriginalVolume();
    game.engine().LoadScene("Second");
    game.StepFrames(3);
    EXPECT_EQ(MusicPlayer::Live(), live);
    EXPECT_EQ(game.scene().FindObjectsOfType<MusicPlayer>().size(), 1u);
    // One start in total means the music was not restarted by the scene change.
    EXPECT_EQ(game.SoundCount("music"), 1);  // no break in the music
    EXPECT_EQ(live->OriginalVolume(), authored);
    EXPECT_EQ(live->myAudio->Volume(), authored);
}

TEST(MusicPlayer, FadesOutAndBackToItsAuthoredVolumeInASecond) {
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    const float authored = player->OriginalVolume();
    ASSERT_GT(authored, 0);
    player->StopMusicPlayer();
    // Halfway through the one-second fade the volume should be half, give or take 5% of the
    // authored volume for frame steps.
    game->StepSeconds(0.5);
    EXPECT_NEAR(player->myAudio->Volume(), authored / 2, authored * 0.05f);
    // Together with the first half this makes 1.05 s, just past the end of the fade, so the volume
    // must have reached exactly zero.
    game->StepSeconds(0.55);
    EXPECT_FLOAT_EQ(player->myAudio->Volume(), 0);
    EXPECT_TRUE(player->myAudio->IsPlaying());  // a fade never stops the source
    player->StartMusicPlayer();
    game->StepSeconds(1.05);
    // The fade-in may end up to one step above the authored volume. At 60 frames a second a step
    // is 1/60, about 1.7%, which the 2% allowance covers.
    EXPECT_GE(player->myAudio->Volume(), authored);
    EXPECT_LE(player->myAudio->Volume(), authored * 1.02f);
}

TEST(MusicPlayer, FadesStartedTogetherCancelOut) {
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    player->StopMusicPlayer();
    game->StepSeconds(0.3);
    // About 0.7 of the authored volume, after 0.3 s of a one-second fade.
    const float reached = player->myAudio->Volume();
    player->StartMusicPlayer();
    player->StopMusicPlayer();  // a fade-out already runs: it is replaced, the fade-in runs too
    game->StepSeconds(0.3);
    // One fade up and one fade down at the same rate leave the volume where it was. If the second
    // stop had added a fade-out instead of replacing the first, the volume would have dropped by
    // about another 0.3 of the authored value.
    EXPECT_NEAR(player->myAudio->Volume(), reached, 0.02f);
}

// --- MusicSettings -----------------------------------------------------------------------

struct MusicButton {
    // Both pointers refer to parts owned by the scene, so they are valid only while the game that
    // built them lives.
    MusicSettings* settings = nullptr;
    engine::UIImage* picture = nullptr;
};

MusicButton BuildMusicButton(engine::Scene& s) {
    engine::Entity& canvas = authoring::MakeCanvas(s, "Canvas", 0);
    MusicButton parts;
    parts.picture = &authoring::UiPicture(s, "MusicButton", canvas, {}, "music_on");
    // The settings component goes on the picture's own entity, the object whose image it has to
    // change.
    parts.settings = &parts.picture->entity().AddComponent<MusicSettings>();
    // The order matters: index 0 is the picture for off and index 1 the one for on, matching the
    // stored values.
    parts.settings->musicButtonSprite = {authoring::ImageSprite(s, "music_off"),
                                         authoring::ImageSprite(s, "music_on")};
    return parts;
}

// An empty name stands for a sprite without an image, so a missing picture fails the comparison
// instead of crashing the test.
std::string Shown(const MusicButton& b) {
    return b.picture->sprite.image ? b.picture->sprite.image->name() : "";
}

TEST(MusicSettings, TheButtonShowsTheStoredChoiceFromTheSceneBuild) {
    struct Case {
        int stored;  // -1: no preference yet
        bool on;
        const char* picture;
    };
    // A missing preference counts as on and is created as 1. A stored 7 also counts as on, and
    // stays 7 instead of being rewritten to 1.
    for (const Case& c : {Case{-1, true, "music_on"}, Case{1, true, "music_on"},
                          Case{0, false, "music_off"}, Case{7, true, "music_on"}}) {
        MusicButton b;
        // No frame is stepped after this, so the checks see what the button shows before the first
        // update.
        auto game =
            OneScene([&](engine::Scene& s) { b = BuildMusicButton(s); },
                     c.stored < 0 ? testsupport::HeadlessOptions{} : WithStoredMusic(c.stored));
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(b.settings->musicOn, c.on);
        EXPECT_EQ(Shown(b), c.picture);
        EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1),
                  c.stored < 0 ? 1 : c.stored);
    }
}

TEST(MusicSettings, TogglingStopsTheMusicAndStartsItAgainFromTheBeginning) {
    MusicButton b;
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        player = &content::BuildMusicPlayer(s);
        b = BuildMusicButton(s);
    });
    game->StepFrames(1);
    ASSERT_TRUE(player->myAudio->IsPlaying());
    b.settings->ToggleMusic();
    EXPECT_EQ(Shown(b), "music_off");
    EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1), 0);
    EXPECT_FALSE(player->myAudio->IsPlaying());
    b.settings->ToggleMusic();
    EXPECT_EQ(Shown(b), "music_on");
    EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1), 1);
    // The first start came with the scene and the second from toggling back on; a mere resume
    // would have left the count at 1.
    EXPECT_EQ(game->SoundCount("music"), 2);  // started afresh
    // No frame passes between the toggle and this check, so equal times show that the sound
    // started within the call itself.
    EXPECT_EQ(game->SoundsPlayed().back().time, game->engine().time().now);
}

TEST(MusicSettings, WithoutAMusicPlayerOnlyThePreferenceAndPictureChange) {
    MusicButton b;
    auto game = OneScene([&](engine::Scene& s) { b = BuildMusicButton(s); });
    game->StepFrames(1);
    // With no player in the scene, the toggle must still work and must not start a sound by
    // itself.
    b.settings->ToggleMusic();
    EXPECT_FALSE(b.settings->musicOn);
    EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1), 0);
    EXPECT_TRUE(game->SoundsPlayed().empty());
}

}  // namespace
}  // namespace snaptongue::testing
