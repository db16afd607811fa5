// Two games in one process, each with a data folder of its own, play as two runs of the program
// would: neither sees the other's progress, sign-in or power-up hint.
#include <gtest/gtest.h>

#include "content/scene_table.h"
#include "game/progress/access_save_data.h"
#include "game/ui/leader_board_manager.h"
#include "tests/support/headless_game.h"

namespace snaptongue::testing {
namespace {

TEST(ProcessState, TwoHeadlessGamesDoNotSeeEachOthersProgress) {
    testsupport::HeadlessGame first(content::BuildSceneTable(), "Level_Hangry");
    first.StepFrames(1);
    AccessSaveData& played = *first.Find<AccessSaveData>();
    played.SetCurrentLevel(7);
    played.SetHangryBiome(3);
    played.SetHighestHangryWave(12);
    ASSERT_TRUE(LeaderBoardManager::SignInAlreadyAttempted());

    // Started while the first one is still open, in a fresh folder with no save file.
    testsupport::HeadlessGame second(content::BuildSceneTable(), "Level_Hangry");
    EXPECT_FALSE(LeaderBoardManager::SignInAlreadyAttempted());
    second.StepFrames(1);
    const AccessSaveData& fresh = *second.Find<AccessSaveData>();
    EXPECT_EQ(fresh.GetCurrentLevel(), 1);
    EXPECT_EQ(fresh.GetHangryBiome(), 1);
    EXPECT_EQ(fresh.GetHighestHangryWave(), 0);
    EXPECT_TRUE(second.Logged("save data file NEW"));
    EXPECT_EQ(second.LogCount("SignIn attempted"), 1);
}

}  // namespace
}  // namespace snaptongue::testing
