/*
 * Checks which clips the sound player and the music player start, by reading the headless game's
 * record of sounds played. The effect tests share a fixture that builds one AudioSoundFX and
 * compare the newest recorded clip after each call. The music tests build their own scenes,
 * because they depend on stored preferences, scene changes and volume over time. A MusicPlayer
 * needs a frame before it has read its preference and begun to play.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "content/sound_effects.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/prefs.h"
#include "engine/sound/audio_source.h"
#include "game/audio/audio_sound_fx.h"
#include "game/audio/music_player.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// The scene's sound player as the play scenes author it (one clip per source, named by key).
class SoundFxTest : public ::testing::Test {
  protected:
    // Only the player is built and no frame is stepped, so the effects must work straight after
    // the scene is made.
    void SetUp() override {
        game = OneScene([&](engine::Scene& s) { fx = &content::BuildSoundEffects(s); });
    }
    // Reads the newest entry of the record. The empty check is needed because back() on an empty
    // container is undefined.
    std::string LastClip() const {
        return game->SoundsPlayed().empty() ? "" : game->SoundsPlayed().back().clip;
    }
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    bool LastIsABugSound() const { return LastClip().rfind("bug_", 0) == 0; }

    std::unique_ptr<testsupport::HeadlessGame> game;
    AudioSoundFX* fx = nullptr;
};

TEST_F(SoundFxTest, SoundKeysPlayTheirOwnEntry) {
    const std::pair<const char*, int> keys[] = {
        {"regular", 0},    {"mosquito", 2},   {"quormoth", 6}, {"lighting", 9},
        {"hangryfly", 11}, {"bumblebee", 13}, {"DHmoth", 18},  {"goldfly", 22}};
    // Checks the mapping both ways: the key leads to its index, and the clip played carries the
    // key stored at that index. For "quormoth" that is 6 and "bug_quormoth".
    for (const auto& [key, index] : keys) {
        fx->PlayBugFX(key);
        EXPECT_EQ(LastClip(), "bug_" + std::string(AudioSoundFX::BugSoundKey(index))) << key;
        EXPECT_EQ(AudioSoundFX::BugSoundIndex(key), index);
    }
}

TEST_F(SoundFxTest, AnyOtherKeyOrNoKeyPlaysSomeBugSound) {
    // Keys must match whole and with their case: "Regular" differs by a capital, "gold" is only
    // the start of "goldfly", and "lightingbug" goes on past "lighting".
    for (const char* key : {"lightingbug", "Regular", "", "gold"}) {
        // The count shows that this call played something; the last clip alone could be left over
        // from the key before.
        const size_t before = game->SoundsPlayed().size();
        fx->PlayBugFX(key);
        ASSERT_EQ(game->SoundsPlayed().size(), before + 1) << key;
        EXPECT_TRUE(LastIsABugSound()) << key;
    }
    // A null pointer is accepted as no key at all and gets a bug sound like an unknown one.
    fx->PlayBugFX(static_cast<const char*>(nullptr));
    EXPECT_TRUE(LastIsABugSound());
}

TEST_F(SoundFxTest, StarSoundsGoByTheStarsWon) {
    const std::pair<int, const char*> cases[] = {{3, "stars_3"},   {1, "stars_1_2"},
                                                 {2, "stars_1_2"}, {4, "stars_1_2"},
                                                 {0, "stars_0"},   {-1, "stars_0"}};
    // Only exactly 3 gives the fanfare. Any other positive count, even 4, falls to the shared
    // sound for 1 and 2, and a negative count is treated like 0.
    for (const auto& [stars, clip] : cases) {
        fx->PlayStarFX(stars);
        EXPECT_EQ(LastClip(), clip) << stars;
    }
}

TEST_F(SoundFxTest, TheNamedEffectsPlayTheirSources) {
    const std::pair<std::function<void()>, const char*> effects[] = {{[&] { fx->PlayPowerUpFX(); }, "powerup"},
                                                                     {[&] { fx->PlayAchFX(); }, "achievement"},
                                                                     {[&] { fx->PlayStartFX(); }, "start_game"},
                                                                     {[&] { fx->PlaySummaryScreenSound(); }, "summary"},
                                                                     {[&] { fx->PlayPopUpFX(); }, "popup"},
                                                                     {[&] { fx->PlayBossFX(); }, "boss_alert"}};
    for (const auto& [play, clip] : effects) {
        play();
        EXPECT_EQ(LastClip(), clip);
    }
    // The tongue has several clips and the call may choose any of them, so only the prefix is
    // fixed.
    fx->PlayTongueFX();
    EXPECT_EQ(LastClip().rfind("tongue_", 0), 0u);
}

// --- MusicPlayer -------------------------------------------------------------------------

TEST(MusicPlayer, TheFirstStartCreatesThePreferenceAndPlays) {
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    // The fallback of -1 tells a preference that was never written from a stored 0 or 1.
    EXPECT_EQ(game->engine().prefs().GetInt(MusicPlayer::kMusicPref, -1), 1);
    EXPECT_TRUE(game->Logged("MusicPlayer class .Play()"));
    EXPECT_EQ(game->SoundCount("music"), 1);
    EXPECT_EQ(MusicPlayer::Live(), player);
    EXPECT_TRUE(player->entity().IsPersistent());
}

TEST(MusicPlayer, AStoredOffKeepsItSilent) {
    testsupport::HeadlessOptions options;
    // Writes the preference file before the engine starts. The temporary stream closes at the end
    // of the statement, so the text is on disk when the callback returns.
    options.prepareDataDir = [](const std::filesystem::path& dir) {
        std::ofstream(dir / engine::Prefs::kFileName) << "music=0\n";
    };
    auto game = OneScene([&](engine::Scene& s) { content::BuildMusicPlayer(s); }, options);
    game->StepFrames(1);
    EXPECT_TRUE(game->Logged("MusicPlayer class .Stop()"));
    EXPECT_EQ(game->SoundCount("music"), 0);
}

TEST(MusicPlayer, ALaterSceneKeepsTheLivePlayerAndDropsItsOwn) {
    engine::SceneTable table;
    table.Add("First", [](engine::Scene& s) { content::BuildMusicPlayer(s); });
    // Both scenes author a player of their own, as they must if either can be the first one
    // loaded.
    table.Add("Second", [](engine::Scene& s) { content::BuildMusicPlayer(s); });
    testsupport::HeadlessGame game(std::move(table), "First");
    game.StepFrames(1);
    MusicPlayer* live = MusicPlayer::Live();
    game.engine().LoadScene("Second");
    // Leaves a few frames for the scene change and for the surplus player to go away before
    // counting.
    game.StepFrames(3);
    EXPECT_EQ(MusicPlayer::Live(), live);
    EXPECT_EQ(game.scene().FindObjectsOfType<MusicPlayer>().size(), 1u);
    // The count is still 1 after the change, so the clip was neither restarted nor played a second
    // time.
    EXPECT_EQ(game.SoundCount("music"), 1);  // no break in the music
}

TEST(MusicPlayer, FadesOutAndBackToItsAuthoredVolumeInASecond) {
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    // Taken from the player and not written as a number, so the test holds for any volume above
    // zero that the content sets.
    const float authored = player->OriginalVolume();
    ASSERT_GT(authored, 0);
    player->StopMusicPlayer();
    game->StepSeconds(0.5);
    // A full fade takes one second, so half a second leaves half the volume. The slack of 5 % is
    // worth three frames at 60 a second.
    EXPECT_NEAR(player->myAudio->Volume(), authored / 2, authored * 0.05f);
    game->StepSeconds(0.55);
    EXPECT_FLOAT_EQ(player->myAudio->Volume(), 0);
    player->StartMusicPlayer();
    game->StepSeconds(1.05);
    // The fade-in stops at the first step that reaches the target, so it can pass it by one
    // frame's worth, about 1.7 %.
    EXPECT_GE(player->myAudio->Volume(), authored);
    EXPECT_LE(player->myAudio->Volume(), authored * 1.02f);
}

TEST(MusicPlayer, FadesStartedTogetherCancelOut) {
    MusicPlayer* player = nullptr;
    auto game = OneScene([&](engine::Scene& s) { player = &content::BuildMusicPlayer(s); });
    game->StepFrames(1);
    player->StopMusicPlayer();
    game->StepSeconds(0.3);
    // After 0.3 s of fading, about 70 % of the authored volume is left.
    const float reached = player->myAudio->Volume();
    player->StartMusicPlayer();
    player->StopMusicPlayer();  // a fade-out already runs: it is replaced, the fade-in runs too
    game->StepSeconds(0.3);
    // Both fades move at the same speed in opposite directions, so the volume stands still. A
    // single fade would have moved it by 30 % of the authored volume in this time.
    EXPECT_NEAR(player->myAudio->Volume(), reached, 0.02f);
}

}  // namespace
}  // namespace snaptongue::testing
