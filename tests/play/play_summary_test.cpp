// The play summary: the read-outs of a running level, and a state hash that two runs share
// exactly when they played the same game.
#include "game/play/play_summary.h"

#include <gtest/gtest.h>

#include "game/play/game_manager_campaign.h"
#include "tests/play/play_test_scene.h"

namespace {

using snaptongue::GameManager_Campaign;
using snaptongue::PlaySummary;

struct PlaySummaryTest : playtest::PlaySceneTest {
    // Level 2 after `frames` frames, with a throw released on frame 30 if asked.
    PlaySummary Play(uint64_t seed, int frames, bool throwOnce = false) {
        StartScene<GameManager_Campaign>(playtest::SeenAllRecord(2), {}, seed);
        for (int frame = 2; frame <= frames; ++frame) {
            if (throwOnce && frame == 29) game->PressAtWorld({10, 1.5f});
            if (throwOnce && frame == 30) game->Release();
            game->StepFrames(1);
        }
        return snaptongue::SummarizePlay(game->scene());
    }
};

TEST_F(PlaySummaryTest, ReadsTheLevelAsItStands) {
    const PlaySummary spawning = Play(5, 10);
    EXPECT_EQ(spawning.scene, playtest::kSceneName);
    EXPECT_EQ(spawning.level, 2);
    EXPECT_EQ(spawning.state, "spawning");
    EXPECT_EQ(spawning.spawned, 2);
    EXPECT_EQ(spawning.alive, 2);
    EXPECT_EQ(spawning.allowance, 7);  // growing with the bugs

    const PlaySummary playing = Play(5, 60, true);
    EXPECT_EQ(playing.state, "playing");
    EXPECT_EQ(playing.spawned, 5);
    EXPECT_EQ(playing.throws, 1);
    EXPECT_EQ(playing.allowance, 10);
    EXPECT_EQ(playing.stars, 0);
}

TEST_F(PlaySummaryTest, TheHashFollowsTheGameExactly) {
    const uint64_t first = Play(5, 90, true).hash;
    EXPECT_EQ(Play(5, 90, true).hash, first);   // the same seed and input
    EXPECT_NE(Play(6, 90, true).hash, first);   // other bug flights
    EXPECT_NE(Play(5, 90, false).hash, first);  // no throw
    EXPECT_NE(Play(5, 91, true).hash, first);   // one frame more
}

TEST_F(PlaySummaryTest, ASceneWithoutAPlayControllerSaysNone) {
    testsupport::HeadlessGame empty(engine::SceneTable{}, "");
    const PlaySummary summary = snaptongue::SummarizePlay(empty.scene());
    EXPECT_EQ(summary.state, "none");
    EXPECT_EQ(summary.spawned, 0);
}

}  // namespace
