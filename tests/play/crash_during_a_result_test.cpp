// A won level, a finished timer game and a won tutorial each change several things in the
// save at once. The disk is frozen before every one of their file operations in turn (what a
// process killed there leaves), and the next process must find each part all there or not at
// all: the kills with the stars and the star bank, an achievement with its reward.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/save/save_store.h"
#include "tests/play/play_test_scene.h"
#include "tests/progress/test_file_systems.h"

namespace {

using snaptongue::SaveData;
using snaptongue::testing::FaultyFileSystem;

struct ResultTest : playtest::PlaySceneTest {
    SaveData OnDisk() const {
        snaptongue::PosixSaveFileSystem posix;
        const auto read = snaptongue::SaveStore(game->dataDir().string(), posix).Read();
        EXPECT_EQ(read.status, snaptongue::SaveStore::ReadStatus::Good) << read.problem;
        return read.data;
    }

    // Plays `result` with the disk frozen from operation k on, for every k until one whole
    // result reaches the disk; `check` looks at what each k left.
    void AtEveryCut(const std::function<void()>& start, const std::function<void()>& result,
                    const std::function<void(const SaveData&)>& check) {
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE("frozen from operation " + std::to_string(cut));
            start();
            FaultyFileSystem files;
            files.mode = FaultyFileSystem::Mode::Freeze;
            files.failAt = cut;
            parts.save->files = &files;
            result();
            const bool frozen = files.operations > cut;
            check(OnDisk());
            parts.save->files = nullptr;
            game.reset();
            if (!frozen) break;  // the whole result was written before this cut
        }
    }
};

// Level 38 won for the first time with 999 bugs eaten before: the stars, the star bank and the
// kills, then achievement 5 (a power-up of each kind) and achievement 6 (one Hangry).
TEST_F(ResultTest, AWonLevelIsSavedWholeOrNotAtAll) {
    SaveData record = playtest::SeenAllRecord(38);
    record.bugKills = 999;
    record.starBank = 4;
    int wins = 0;
    AtEveryCut(
        [&] {
            StartScene<snaptongue::GameManager_Campaign>(record);
            game->StepSeconds(6);  // every bug in
        },
        [&] {
            EatAllBugs();
            game->StepFrames(2);
        },
        [&](const SaveData& disk) {
            const bool won = disk.stars_per_level[38] > 0;
            wins += won;
            EXPECT_EQ(disk.bugKills > 999, won);
            EXPECT_EQ(disk.starBank, won ? 4 + disk.stars_per_level[38] : 4);
            const int five = disk.achievementWon[5], six = disk.achievementWon[6];
            EXPECT_TRUE(won || !(five || six)) << "an achievement without its win";
            EXPECT_EQ(disk.powerUp_Freeze, five);
            EXPECT_EQ(disk.powerUp_Swollen, five);
            EXPECT_EQ(disk.powerUp_Hangry, five + six);
        });
    EXPECT_GT(wins, 0);
}

}  // namespace
