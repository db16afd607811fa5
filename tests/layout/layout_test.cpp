// Every scene of the game on every screen shape it is made for, from a small phone to an
// ultra-wide monitor, looked at as it stands two seconds in: see tests/support/layout_check.h.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/scene_table.h"
#include "engine/backends/sdl/sdl_fonts.h"
#include "engine/core/log.h"
#include "tests/support/headless_game.h"
#include "tests/support/layout_check.h"

namespace {

struct Screen {
    int width, height;
    engine::SafeInsets insets;
};

// 16:9 small and large, 4:3, 21:9, and a 19.5:9 phone held sideways: a notch on one side, the
// rounded corners on the other, the home bar along the bottom.
constexpr Screen kScreens[] = {{640, 360},   {1024, 768},  {1280, 720},
                               {1920, 1080}, {2560, 1080}, {2340, 1080, {120, 0, 120, 60}}};

class Layout : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // The faults of one scene on one screen, each line led by both.
    std::vector<std::string> FaultsOf(const std::string& scene, Screen screen,
                                      engine::SdlFonts& fonts) {
        testsupport::HeadlessGame game(snaptongue::content::BuildSceneTable(), scene,
                                       testsupport::HeadlessOptions()
                                           .Screen(screen.width, screen.height)
                                           .Insets(screen.insets));
        game.StepSeconds(2);
        std::vector<std::string> faults;
        for (const std::string& f :
             testsupport::CheckLayout(game.scene(), fonts, game.engine().SafeArea()))
            faults.push_back(scene + " at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ": " + f);
        return faults;
    }
};

// The faults still open, one a line: the list may only shrink. A fault not in it fails the
// test, and so does one in it that is gone (take it out).
std::set<std::string> KnownFaults() {
    std::ifstream in(std::string(SNAPTONGUE_SOURCE_DIR) + "/tests/layout/known_faults.txt");
    std::set<std::string> known;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') known.insert(line);
    return known;
}

TEST_F(Layout, EverySceneFitsEveryScreenShape) {
    engine::Log log(false);
    engine::SdlFonts fonts({std::string(SNAPTONGUE_SOURCE_DIR) + "/content/assets"}, log);
    std::set<std::string> still = KnownFaults();
    std::string found;
    for (const std::string& scene : snaptongue::content::BuildSceneTable().Names())
        for (Screen screen : kScreens)
            for (const std::string& fault : FaultsOf(scene, screen, fonts))
                if (!still.erase(fault)) found += fault + "\n";
    EXPECT_EQ(found, "") << "new layout faults";
    std::string gone;
    for (const std::string& fault : still) gone += fault + "\n";
    EXPECT_EQ(gone, "") << "fixed: take these out of tests/layout/known_faults.txt";
}

}  // namespace
