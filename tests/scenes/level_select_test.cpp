// What the level-select pages show of the saved progress: stars, locks, the biome buttons and
// where the biome strip opens.
#include "game/scenes/level_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/scenes/level_manager.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

class LevelSelect : public MenuGame {
  protected:
    // The level must have a button on the open page, since the lookup is not checked for null.
    const LevelStarController& Button(int level) const {
        return *game->FindEntity("Level " + std::to_string(level))
                    ->GetComponent<LevelStarController>();
    }
    // The filled stars under a level button.
    int StarsShown(int level) const {
        // A star counts as filled when its sprite is the completed image. Each comparison adds 0
        // or 1, so the result runs from 0 to 3.
        const LevelStarController& b = Button(level);
        int full = 0;
        for (const auto* star : {b.star1.get(), b.star2.get(), b.star3.get()})
            full += star->sprite.image == b.completedStarImage.image;
        return full;
    }
    // Both halves are needed: the button component has to be enabled, and the star controller must
    // not hold the level locked.
    bool Pressable(int level) const {
        return Button(level).GetComponent<engine::UIButton>()->enabled && !Button(level).Locked();
    }
    bool BiomeOpen(int biome) const {
        return game->FindEntity("Biome " + std::to_string(biome))
            ->GetComponent<engine::UIButton>()
            ->interactable;
    }
    // The biome whose tile the strip has moved to the middle.
    int StripPage() const {
        // The strip moves left as the biome goes up, so its x is negated and divided by the
        // distance between two tiles. Adding a half before the cast rounds to the nearest tile:
        // with tiles 400 apart, a strip at -800 gives 2.5 and so page 2. Pages count from 0, so
        // page 2 is Biome 3.
        const auto* strip = game->FindEntity("BiomeStrip")->GetComponent<engine::RectTransform>();
        const auto* first = game->FindEntity("Biome 1")->GetComponent<engine::RectTransform>();
        const auto* second = game->FindEntity("Biome 2")->GetComponent<engine::RectTransform>();
        const float spacing = second->anchoredPosition.x - first->anchoredPosition.x;
        return static_cast<int>(-strip->anchoredPosition.x / spacing + 0.5f);
    }
};

TEST_F(LevelSelect, AFreshPlayerHasLevelOneOpenAndEverythingElseShut) {
    Open("LevelSelectCanvas1");
    EXPECT_TRUE(Pressable(1));
    EXPECT_EQ(StarsShown(1), 0);
    // A locked level also hides its number, which is the Text child checked here.
    for (int level = 2; level <= 20; ++level) {
        EXPECT_TRUE(Button(level).Locked()) << level;
        EXPECT_FALSE(game->FindEntity("Level " + std::to_string(level))
                         ->FindChild("Text")
                         ->GetComponent<engine::UIText>()
                         ->enabled);
    }
    // Even Biome 1's button is shut for a fresh player, although level 1 on its page is open.
    for (int biome = 1; biome <= 5; ++biome) EXPECT_FALSE(BiomeOpen(biome)) << biome;
    EXPECT_EQ(StripPage(), 0);
}

TEST_F(LevelSelect, StarsAndLocksFollowEachLevelAndTheOneBeforeIt) {
    // Levels 1, 2 and 7 get no stars, so the cases cover a lock after an unplayed level, such as 8
    // after 7, and an open level after a won one, such as 7 after 6.
    Open("LevelSelectCanvas1", [](AccessSaveData& s) {
        s.SetTutorialComplete_Campaign(true);
        s.SetStars(0, 3);
        s.SetStars(3, 3);
        s.SetStars(4, 1);
        s.SetStars(5, 2);
        s.SetStars(6, 3);
    });
    struct Case {
        int level;
        bool locked;
        int stars;
    };
    // Only the level before counts: 4 is open although 2 and 3 are shut; 3 keeps its stars
    // hidden under the lock.
    for (const Case c :
         {Case{1, false, 0}, Case{2, true, 0}, Case{3, true, 3}, Case{4, false, 1},
          Case{5, false, 2}, Case{6, false, 3}, Case{7, false, 0}, Case{8, true, 0}}) {
        EXPECT_EQ(Button(c.level).Locked(), c.locked) << c.level;
        // The stars column holds what is saved, and a locked level must show none of it: level 3
        // has three saved and shows 0.
        EXPECT_EQ(StarsShown(c.level), c.locked ? 0 : c.stars) << c.level;
    }
    EXPECT_TRUE(BiomeOpen(1));
    // Biome 2 waits for stars on level 20, which has none here.
    EXPECT_FALSE(BiomeOpen(2));
}

// The page a level is on, at every edge between biomes; past the last level, the title.
TEST(LevelSelectPage, EachLevelIsOnItsBiomesPage) {
    // Pages hold 20 levels each, so every pair of cases gives the first and last level of a page:
    // 20 is still on page 1 and 21 is the first on page 2.
    const std::pair<int, const char*> cases[] = {{1, "LevelSelectCanvas1"},
                                                 {20, "LevelSelectCanvas1"},
                                                 {21, "LevelSelectCanvas2"},
                                                 {40, "LevelSelectCanvas2"},
                                                 {41, "LevelSelectCanvas3"},
                                                 {60, "LevelSelectCanvas3"},
                                                 {61, "LevelSelectCanvas4"},
                                                 {80, "LevelSelectCanvas4"},
                                                 {81, "LevelSelectCanvas5"},
                                                 {100, "LevelSelectCanvas5"},
                                                 {101, "Start"}};
    for (const auto& [level, page] : cases)
        EXPECT_EQ(LevelManager::LevelSelectPageForLevel(level), page) << level;
}

TEST_F(LevelSelect, TheStripOpensAtTheFurthestBiomeReached) {
    struct Case {
        std::vector<int> starred;
        int page;
    };
    // The furthest biome decides, not how many are open: level 40 alone leads to page 2 although
    // 20 has no stars. The order of the wins does not matter, as {40, 20} shows, and stars on 19
    // and 39 open nothing because they do not end a biome.
    const Case cases[] = {{{}, 0},       {{20}, 1}, {{40}, 2},     {{40, 20}, 2},
                          {{60, 80}, 4}, {{80}, 4}, {{19, 39}, 0}, {{20, 40, 60}, 3}};
    for (const Case& c : cases) {
        // The scene is the second page in every case, so a strip that merely followed the open
        // page would fail. The lambda may hold the case by reference because Open runs it before
        // returning.
        Open("LevelSelectCanvas2", [&](AccessSaveData& s) {
            for (int level : c.starred) s.SetStars(level, 1);
        });
        EXPECT_EQ(StripPage(), c.page) << "starred " << c.starred.size();
        for (int biome = 2; biome <= 5; ++biome) {
            // The last level of the biome before: 20 for Biome 2, 40 for Biome 3. Each biome
            // depends on that level alone, so {40} opens Biome 3 and leaves Biome 2 shut.
            const int before = 20 * (biome - 1);
            const bool open =
                std::find(c.starred.begin(), c.starred.end(), before) != c.starred.end();
            EXPECT_EQ(BiomeOpen(biome), open) << biome;
        }
        // Ends this game before the next Open. Open builds the new game before it lets go of the
        // old one, so without this two would be alive at once. The fixture's own TearDown
        // afterwards only resets an empty pointer.
        TearDown();
    }
}

TEST_F(LevelSelect, ABiomeButtonOpensItsPageAndBecomesTheMenusBiome) {
    // Wins up to 45 include 20 and 40, which opens Biome 3. On its page 46 follows a won level and
    // 47 does not.
    Open("LevelSelectCanvas1", WonUpTo(45));
    Press("Biome 3");
    game->StepFrames(1);
    EXPECT_EQ(Screen(), "LevelSelectCanvas3");
    EXPECT_EQ(Save().GetHangryBiome(), 3);
    EXPECT_TRUE(Pressable(46));
    EXPECT_TRUE(Button(47).Locked());
    Press("Biome 4");  // shut: level 60 has no stars
    EXPECT_EQ(Screen(), "LevelSelectCanvas3");
}

}  // namespace
}  // namespace snaptongue::testing
