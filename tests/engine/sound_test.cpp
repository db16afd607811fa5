// Headless sound: every start recorded with clip, source, volume and time; a voice plays for
// its clip's length; a missing clip is logged once and plays nothing.
#include "engine/sound/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "tests/support/headless_game.h"

namespace {

// A silent mono 16-bit WAV of the given length.
void WriteWav(const std::filesystem::path& file, int rate, double seconds) {
    // At 8000 samples a second, half a second is 4000 samples, or 8000 bytes at two bytes each.
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian and these helpers write the machine's own byte order, so they
    // need a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data header, then the samples.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

struct SoundTest : ::testing::Test {
    // Must stay declared before game: members are initialised in order, and the game is given this
    // folder.
    std::filesystem::path assets = MakeAssets();
    testsupport::HeadlessGame game{engine::SceneTable{}, "",
                                   testsupport::HeadlessOptions().Assets({assets})};

    static std::filesystem::path MakeAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sounds-XXXXXX").string();
        std::filesystem::path root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "sounds");
        WriteWav(root / "sounds" / "regular.wav", 8000, 0.5);
        return root;
    }
    ~SoundTest() override { std::filesystem::remove_all(assets); }

    // The entity's name is what a recorded play reports as its source. An unknown clip name still
    // gives a clip object, which the missing-clip test relies on.
    engine::AudioSource& Source(const std::string& entity, const std::string& clip) {
        auto& s = game.scene().CreateEntity(entity).AddComponent<engine::AudioSource>();
        s.clip = game.engine().sound().Clip(clip);
        return s;
    }
};

TEST_F(SoundTest, PlaysAreRecordedAndLastTheClipsLength) {
    auto& fx = Source("AudioSoundFX", "regular");
    EXPECT_NEAR(fx.clip->LengthSeconds(), 0.5, 1e-9);
    // Six frames at 60 a second make 0.1 s, the start time expected in the record below.
    game.StepFrames(6);
    fx.SetVolume(1.5f);  // kept within 0..1
    EXPECT_EQ(fx.Volume(), 1);
    fx.SetVolume(0.25f);
    fx.Play();
    EXPECT_TRUE(fx.IsPlaying());
    // The clip lasts 0.5 s, so it still plays at 0.45 s and has ended by 0.55 s.
    game.StepSeconds(0.45);
    EXPECT_TRUE(fx.IsPlaying());
    game.StepSeconds(0.1);
    EXPECT_FALSE(fx.IsPlaying());
    ASSERT_EQ(game.SoundsPlayed().size(), 1u);
    const engine::PlayedSound& played = game.SoundsPlayed()[0];
    EXPECT_EQ(played.clip, "regular");
    EXPECT_EQ(played.source, "AudioSoundFX");
    EXPECT_EQ(played.volume, 0.25f);
    EXPECT_NEAR(played.time, 0.1, 1e-6);
}

TEST_F(SoundTest, PlayRestartsStopStopsAndLoopsPlayOn) {
    auto& music = Source("Music", "regular");
    music.loop = true;
    music.Play();
    music.Play();  // from the beginning again
    game.StepSeconds(2);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Counts calls to Play and not passes of the loop, which went round several times in the two
    // seconds.
    EXPECT_EQ(game.SoundCount("regular"), 2);
    EXPECT_TRUE(game.SoundsPlayed()[0].loop);
}

TEST_F(SoundTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
    auto& a = Source("a", "nosuchsound");
    auto& b = Source("b", "nosuchsound");
    a.Play();
    b.Play();
    b.PlayOneShot(a.clip);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(game.SoundsPlayed().empty());
    // Two sources and three attempts to play share this one entry.
    EXPECT_EQ(game.LogCount("Sound not found: nosuchsound"), 1);
    EXPECT_EQ(a.clip->name(), "nosuchsound");
}

TEST_F(SoundTest, ADestroyedSourceFallsSilent) {
    auto& fx = Source("fx", "regular");
    fx.Play();
    fx.PlayOneShot(fx.clip, 0.5f);
    EXPECT_EQ(game.SoundsPlayed().back().volume, 0.5f);
    game.scene().Destroy(fx.entity());
    game.StepFrames(1);
    // The records outlast the source that made them, and destroying it adds no further start.
    EXPECT_EQ(game.SoundsPlayed().size(), 2u);
}

}  // namespace
