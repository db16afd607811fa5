// The achievement list as a player opens it from the title menu: an entry for each
// achievement, checked off and at full strength when the save file has it won.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/process_state.h"
#include "game/scenes/quit_play_controller.h"
#include "game/ui/achievement_loader.h"
#include "game/ui/achievement_updater.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

class AchievementList : public MenuGame {};

TEST_F(AchievementList, EachEntryIsCheckedOffAsTheFileHasIt) {
    // The won numbers have unwon ones between them, so an entry that showed its neighbour's state
    // would fail.
    const std::set<int> won = {1, 7, 14, 22};
    Open("Start", [&](AccessSaveData& s) {
        for (int n : won) s.SetAchievementWon(n);
        // The list reads the file, as a new process would.
        ResetProcessState();
    });
    Press("AchievementsButton");
    ASSERT_EQ(Screen(), "Achievements");
    game->StepFrames(1);
    for (int n = 1; n <= AchievementUpdater::kAchievementCount; ++n) {
        SCOPED_TRACE("achievement " + std::to_string(n));
        // Entries are found by number, counted from 1, and the component's own number is compared
        // too, so an entry with the right name but the wrong number is caught.
        const engine::Entity* entry = game->FindEntity("Achievement " + std::to_string(n));
        ASSERT_NE(entry, nullptr);
        const auto* loader = entry->GetComponent<AchievementLoader>();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->achievementNumber, n);
        const bool isWon = won.count(n) > 0;
        EXPECT_EQ(loader->checkMark->enabled, isWon);
        // The alpha follows the same flag as the check mark: entry 7 is won and gives 1.0, entry 8
        // is not and gives 0.5.
        EXPECT_FLOAT_EQ(entry->GetComponent<engine::UIImage>()->color.a, isWon ? 1.0f : 0.5f);
        const auto name = entry->FindChild("Achievement Name " + std::to_string(n));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetComponent<engine::UIText>()->text,
                  AchievementUpdater::AchievementName(n));
    }
}

TEST_F(AchievementList, SaysWhatEarnsEachKindOfAchievement) {
    // The last two numbers, 0 and 23, have no goal and must give an empty text.
    const std::pair<int, const char*> goals[] = {
        {1, "Win level 1"},
        {6, "Eat 1,001 bugs in all"},
        {15, "Levels 21 to 40 all at 3 stars"},
        {22, "Eat 201 bugs in a Hangry Mode game"},
        {0, ""},
        {23, ""},
    };
    for (const auto& [n, goal] : goals) EXPECT_EQ(AchievementUpdater::HowToEarn(n), goal) << n;
}

TEST_F(AchievementList, ItsMenuButtonAndTheBackKeyLeadBack) {
    Open("Achievements");
    // The pointer belongs to the Achievements screen, so it is last used before the MenuButton
    // press that leaves it.
    const auto* dialog = game->Find<QuitPlayController>();
    game->PressKey(engine::Key::Back);
    game->StepFrames(1);
    // The back key does not leave by itself: it opens the quit dialog, and QuitNo closes that
    // again before the menu button is tried.
    EXPECT_TRUE(dialog->quitCanvas->enabled);
    Press("QuitNo");
    EXPECT_FALSE(dialog->quitCanvas->enabled);
    Press("MenuButton");
    EXPECT_EQ(Screen(), "Start");
}

}  // namespace
}  // namespace snaptongue::testing
