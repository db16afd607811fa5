// The player's settings: stored beside the save, read and applied when the engine starts,
// written and applied the moment they change; damaged values are logged and clamped.
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/sound/sound.h"
#include "tests/support/headless_game.h"

namespace {

using engine::Settings;
using engine::SoundGroup;

// Opening the stream replaces any earlier content. It is a temporary, so the file is flushed and
// closed when the statement ends, before anyone reads it.
void WritePrefs(const std::filesystem::path& dir, const std::string& text) {
    std::ofstream(dir / engine::Prefs::kFileName) << text;
}

// Returns the whole file, or an empty string if it cannot be opened; a search for a setting then
// fails in the test instead of throwing here.
std::string ReadPrefs(const std::filesystem::path& dir) {
    std::ifstream in(dir / engine::Prefs::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

testsupport::HeadlessOptions WithPrefs(const std::string& text) {
    // The text is captured by value because the callback outlives this function's argument. It has
    // to run before the engine starts, as that is when the settings are read. The returned options
    // can be extended further, as the display test does.
    return testsupport::HeadlessOptions().RememberWindow().PrepareDataDir(
        [text](const std::filesystem::path& dir) { WritePrefs(dir, text); });
}

TEST(Settings, StoredValuesAreAppliedWhenTheEngineStarts) {
    testsupport::HeadlessGame game(
        engine::SceneTable{}, "",
        WithPrefs("music_volume=30\neffects_volume=70\ngame_speed=60\nvibration=0\n"
                  "reduced_motion=1\nfullscreen=1\nwindow_width=1600\nwindow_height=900\n"));
    engine::Engine& engine = game.engine();
    // Volumes and speed are stored as whole percentages and applied as fractions: 30 becomes 0.3,
    // 70 becomes 0.7 and a speed of 60 becomes a time scale of 0.6.
    EXPECT_FLOAT_EQ(engine.sound().GroupVolume(SoundGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(engine.sound().GroupVolume(SoundGroup::Effects), 0.7f);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.6f);
    EXPECT_TRUE(engine.settings().ReducedMotion());
    EXPECT_TRUE(engine.settings().Fullscreen());
    EXPECT_EQ(engine.settings().WindowSize(), (engine::Vec2{1600, 900}));
    // With the setting off, a request to vibrate must leave the count at 0. The test of the
    // defaults makes the same call and expects 1.
    engine.Vibrate();
    EXPECT_EQ(engine.VibrationCount(), 0);
}

TEST(Settings, DefaultsWithNothingStored) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    const Settings& s = game.engine().settings();
    EXPECT_EQ(s.MusicVolume(), 100);
    EXPECT_EQ(s.EffectsVolume(), 100);
    EXPECT_EQ(s.GameSpeed(), 100);
    EXPECT_TRUE(s.Vibration());
    EXPECT_FALSE(s.ReducedMotion());
    EXPECT_FALSE(s.Fullscreen());
    game.engine().Vibrate();
    EXPECT_EQ(game.engine().VibrationCount(), 1);
}

TEST(Settings, AChangeIsWrittenAtOnceAndReadByTheNextStart) {
    // Declared outside the block so that the text outlives the first game, whose data directory is
    // read while that game still exists.
    std::string stored;
    {
        testsupport::HeadlessGame game(engine::SceneTable{}, "");
        Settings& s = game.engine().settings();
        s.SetMusicVolume(40);
        // Zero is a real value here and has to reach the file as "effects_volume=0", not be taken
        // for a setting left unset.
        s.SetEffectsVolume(0);
        s.SetGameSpeed(75);
        s.SetReducedMotion(true);
        s.SetVibration(false);
        s.SetWindowSize(1024, 768);
        EXPECT_FLOAT_EQ(game.engine().sound().GroupVolume(SoundGroup::Music), 0.4f);
        EXPECT_FLOAT_EQ(game.engine().TimeScale(), 0.75f);
        // No frame has been stepped since the setters ran, so the file can hold the new values
        // only if each setter wrote its own at once.
        stored = ReadPrefs(game.dataDir());
    }
    // Each entry is looked for on its own, so the order in the file does not matter. A failure
    // prints the entry that is missing.
    for (const char* line :
         {"music_volume=40", "effects_volume=0", "game_speed=75", "reduced_motion=1", "vibration=0",
          "window_width=1024", "window_height=768"})
        EXPECT_NE(stored.find(line), std::string::npos) << line;
    // The first game ended with its block, so this one gets the values from the stored text alone.
    testsupport::HeadlessGame next(engine::SceneTable{}, "", WithPrefs(stored));
    EXPECT_EQ(next.engine().settings().GameSpeed(), 75);
    EXPECT_EQ(next.engine().settings().WindowSize(), (engine::Vec2{1024, 768}));
}

TEST(Settings, TheSmallestStoredWindowIsApplied) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "",
                                   WithPrefs("window_width=320\nwindow_height=320\n"));
    // Both sides come through as stored; neither is raised to a larger minimum.
    EXPECT_EQ(game.engine().settings().WindowSize(), (engine::Vec2{320, 320}));
}

// A size stored on a larger display no longer fits: the window opens as large as the display
// has room for, and that is stored.
TEST(Settings, AStoredWindowLargerThanTheDisplayShrinksToFit) {
    testsupport::HeadlessGame game(
        engine::SceneTable{}, "",
        WithPrefs("window_width=1920\nwindow_height=1080\n").Display(1280, 720));
    // Both sides shrink by the same factor, 1920 / 1280 = 1080 / 720 = 1.5, so the window exactly
    // fills the display.
    EXPECT_EQ(game.engine().settings().WindowSize(), (engine::Vec2{1280, 720}));
    EXPECT_TRUE(game.Logged("The window of 1920 x 1080 does not fit the display; now 1280 x 720"));
    // Read without stepping a frame: the reduced size has to be stored during the start, so the
    // next start finds one that fits.
    const std::string stored = ReadPrefs(game.dataDir());
    EXPECT_NE(stored.find("window_width=1280"), std::string::npos) << stored;
    EXPECT_NE(stored.find("window_height=720"), std::string::npos) << stored;
}

TEST(Settings, ValuesOutOfRangeAreLoggedAndClamped) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "",
                                   WithPrefs("music_volume=250\ngame_speed=10\n"));
    // One value lies above its range and one below, so both ends are covered: 250 falls to 100 and
    // 10 rises to 50.
    EXPECT_EQ(game.engine().settings().MusicVolume(), 100);
    EXPECT_EQ(game.engine().settings().GameSpeed(), Settings::kMinGameSpeed);
    EXPECT_TRUE(game.Logged("Setting music_volume = 250 is out of 0..100; using 100"));
    // The message spells out the lower limit as a number, so a change to kMinGameSpeed needs a
    // change here as well.
    EXPECT_TRUE(game.Logged("Setting game_speed = 10 is out of 50..100; using 50"));
}

TEST(Settings, TheFullscreenKeyTogglesAndIsRemembered) {
    testsupport::HeadlessGame game(engine::SceneTable{}, "");
    game.PressKey(engine::Key::ToggleFullscreen);
    // The key press takes effect in the next frame, so the setting must not be checked before this
    // step.
    game.StepFrames(1);
    EXPECT_TRUE(game.engine().settings().Fullscreen());
    // Checked before the second press, because the file follows the current state and would no
    // longer hold this value afterwards.
    EXPECT_NE(ReadPrefs(game.dataDir()).find("fullscreen=1"), std::string::npos);
    game.PressKey(engine::Key::ToggleFullscreen);
    game.StepFrames(1);
    EXPECT_FALSE(game.engine().settings().Fullscreen());
}

TEST(Settings, EffectsAndMusicPlayAtTheirGroupsVolume) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sounds-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string and not a literal.
    // The path copies the resulting name.
    const std::filesystem::path assets = mkdtemp(pattern.data());
    std::filesystem::create_directories(assets / "sounds");
    {
        // A one-sample WAV is enough to play.
        std::ofstream out(assets / "sounds" / "beep.wav", std::ios::binary);
        const unsigned char wav[] = {'R',  'I',  'F', 'F', 38,   0,    0, 0, 'W', 'A', 'V', 'E',
                                     'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                     0x40, 0x1f, 0,   0,   0x80, 0x3e, 0, 0, 2,   0,   16,  0,
                                     'd',  'a',  't', 'a', 2,    0,    0, 0, 0,   0};
        // sizeof gives the full length because wav is an array here, not a pointer. The stream
        // closes with its block, so the file is complete before the game below looks for it.
        out.write(reinterpret_cast<const char*>(wav), sizeof wav);
    }
    {
        testsupport::HeadlessGame game(engine::SceneTable{}, "",
                                       testsupport::HeadlessOptions().Assets({assets}));
        engine::Sound& sound = game.engine().sound();
        // A clip is named by its file name without the folder or the extension.
        const auto clip = sound.Clip("beep");
        game.engine().settings().SetMusicVolume(50);
        game.engine().settings().SetEffectsVolume(20);
        // A sound's own volume is multiplied by its group's: 0.6 at 50 percent gives 0.3, and the
        // effect below gives 1.0 at 20 percent, so 0.2.
        sound.Play(*clip, "music", 0.6f, false, SoundGroup::Music);
        sound.Play(*clip, "fx", 1.0f, false, SoundGroup::Effects);
        sound.SetMuted(true);
        // A muted sound is still played and recorded, just at volume 0, which is why three entries
        // are expected and not two.
        sound.Play(*clip, "muted", 1.0f, false);
        // An ASSERT, because the lines below index the list and must not run on a shorter one.
        ASSERT_EQ(game.SoundsPlayed().size(), 3u);
        EXPECT_FLOAT_EQ(game.SoundsPlayed()[0].volume, 0.3f);
        EXPECT_FLOAT_EQ(game.SoundsPlayed()[1].volume, 0.2f);
        EXPECT_FLOAT_EQ(game.SoundsPlayed()[2].volume, 0.0f);
    }
    // Comes after the game's block, so the engine is gone before its asset directory is deleted.
    std::filesystem::remove_all(assets);
}

}  // namespace
