// A headless game plays without the window's libraries: pictures are measured, not decoded and
// no sound device is opened, so SDL2_image and SDL2_mixer (and the codecs and the synthesiser
// they bring) stay out of the process. (SDL2_ttf is left out of the program the same way, but the
// tests' layout checks link it themselves.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/scene_table.h"
#include "tests/support/headless_game.h"

namespace {

TEST(HeadlessLibraries, AHeadlessGameMapsNoImageSoundOrTextLibrary) {
    testsupport::HeadlessGame game(snaptongue::content::BuildSceneTable(), "Start",
                                   testsupport::HeadlessOptions().Seed(1));
    game.StepFrames(120);
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps);
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* library : {"libSDL2_image", "libSDL2_mixer", "libfluidsynth", "libtiff"})
            EXPECT_EQ(line.find(library), std::string::npos) << line;
    }
}

}  // namespace
