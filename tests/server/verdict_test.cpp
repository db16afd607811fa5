/*
 * Checks the rules that decide whether a replay is let in, what it proves and how often a key may
 * ask. Judge and Admit get hand-made games and replays, so no game is played and no server runs.
 * Today's date, the build id, the frame limit and the clock time are all passed in as arguments,
 * which keeps the results the same on any day and machine.
 */
#include "server/verdict.h"

#include <gtest/gtest.h>

#include "server/rate_limiter.h"

namespace {

using namespace snaptongue::boards;

TEST(Verdict, RanksWhatTheReplayProves) {
    // The values are positional, so they depend on the field order of PlayedGame. The fourth
    // becomes the score on the timer board, here 41, and the fifth the score on the stars board, 2
    // for wonLevel. A timer game counts although its state is "lost".
    const PlayedGame timerGame{"Level_Hangry", 0, "lost", 41, 0, 3000, 0};
    const PlayedGame wonLevel{"Level_Campaign", 7, "won", 0, 2, 2000, 0};
    const PlayedGame lostLevel{"Level_Campaign", 7, "lost", 0, 0, 2000, 0};
    // Each variant is a copy with one thing changed, so a refusal can only come from that change.
    PlayedGame diverged = timerGame;
    diverged.divergedAt = 812;
    PlayedGame unfinished = timerGame;
    unfinished.state = "playing";
    PlayedGame daily = timerGame;
    daily.scene = "Level_Hangry Daily";
    // A daily's seed is its day written as year, month and day: 20270102 ends up on the board
    // daily-2027-01-02.
    daily.seed = 20270102;
    PlayedGame oldDaily = daily;
    oldDaily.seed = 20261231;
    PlayedGame randomDaily = daily;
    // This seed does not read as a day, so the game belongs to no daily board.
    randomDaily.seed = 0x8c1f0e5a9b2d4c77;
    struct Case {
        const char* what;
        std::string board;
        PlayedGame game;
        // Empty when the client claimed nothing. A claim equal to the proven score changes
        // nothing, and one above it gets the game refused.
        std::optional<int64_t> claimed;
        GameStatus status;
        int64_t score;
        std::string reason;
    } cases[] = {
        {"timer", kTimerBoard, timerGame, std::nullopt, GameStatus::proven, 41, ""},
        {"timer, claim kept", kTimerBoard, timerGame, 41, GameStatus::proven, 41, ""},
        {"timer, claim raised", kTimerBoard, timerGame, 42, GameStatus::refused, 0,
         "the replay proves 41, not the 42 claimed"},
        {"won level", kStarsBoard, wonLevel, std::nullopt, GameStatus::proven, 2, ""},
        {"lost level", kStarsBoard, lostLevel, std::nullopt, GameStatus::proven, 0, ""},
        {"diverged", kTimerBoard, diverged, std::nullopt, GameStatus::refused, 0,
         "the replay does not play as it was recorded: it goes another way at frame 812"},
        {"unfinished", kTimerBoard, unfinished, std::nullopt, GameStatus::refused, 0,
         "the replay ends before its game does"},
        {"yesterday's daily", kDailyBoard, daily, 41, GameStatus::proven, 41, ""},
        {"an old daily", kDailyBoard, oldDaily, std::nullopt, GameStatus::refused, 0,
         "the daily challenge of 2026-12-31 is over"},
        {"a daily on another seed", kDailyBoard, randomDaily, std::nullopt, GameStatus::refused, 0,
         "the daily challenge was not played on a day's seed"},
    };
    // Makes 20270102 yesterday, which still counts, and 20261231 three days ago, which is over.
    constexpr int32_t kToday = 20270103;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Verdict verdict = Judge(c.board, c.game, c.claimed, kToday);
        EXPECT_EQ(verdict.status, c.status);
        EXPECT_EQ(verdict.score, c.score);
        EXPECT_EQ(verdict.reason, c.reason);
    }
    // Level and board have no column in the table, so they are checked here.
    EXPECT_EQ(Judge(kStarsBoard, wonLevel, std::nullopt, kToday).level, 7);
    EXPECT_EQ(Judge(kDailyBoard, daily, std::nullopt, kToday).board, "daily-2027-01-02");
    for (const char* name : {"timer", "stars", "daily-2027-01-03"}) EXPECT_TRUE(IsBoardName(name));
    // A daily name needs a day that exists, with two-digit month and day: February 30 and "1-03"
    // both fail. Case matters too.
    for (const char* name : {"daily", "daily-2027-02-30", "daily-2027-1-03", "Timer"})
        EXPECT_FALSE(IsBoardName(name)) << name;
}

// Admit looks at a replay before it is played and gives either a board or a refusal. Its arguments
// after the replay are the accepted build id and the largest number of frames.
TEST(Verdict, AdmitsOnlyRankedGamesOfThisBuild) {
    snaptongue::app::Replay replay;
    replay.buildId = "1111222233334444";
    replay.scene = "Level_Hangry";
    replay.frames = 100;
    replay.frameHashes.assign(100, 0);
    EXPECT_EQ(Admit(replay, "1111222233334444", 1000).board, kTimerBoard);
    EXPECT_EQ(Admit(replay, "5555666677778888", 1000).refusal, kVersionRefused);
    // 100 frames against a limit of 99.
    EXPECT_NE(Admit(replay, "1111222233334444", 99).refusal.find("longer"), std::string::npos);
    // The name starts like the ranked "Level_Campaign" but is refused, so a match on the beginning
    // of a scene name would be wrong.
    replay.scene = "Level_Campaign_Tutorial";
    EXPECT_NE(Admit(replay, "1111222233334444", 1000).refusal.find("only timer-mode"),
              std::string::npos);
    replay.scene = "Level_Campaign";
    EXPECT_EQ(Admit(replay, "1111222233334444", 1000).board, kStarsBoard);
    replay.frameHashes.clear();  // a replay older than its frame hashes
    EXPECT_EQ(Admit(replay, "1111222233334444", 1000).refusal, kVersionRefused);
}

TEST(RateLimiter, AllowsABurstThenRefillsAtItsRate) {
    // 60 a minute with a burst of 3: a key may ask three times at once, then gains one request a
    // second.
    RateLimiter limiter(60, 3);  // one a second
    // Time is passed in, so the test never sleeps.
    const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start));
    EXPECT_FALSE(limiter.Allow("a", start));
    EXPECT_TRUE(limiter.Allow("b", start));  // keys apart
    EXPECT_EQ(limiter.RetryAfter("a", start), 1);
    // Half a second brings back only half a request, which is not enough. By 1.6 seconds more than
    // one whole request has come back.
    EXPECT_FALSE(limiter.Allow("a", start + std::chrono::milliseconds(500)));
    EXPECT_TRUE(limiter.Allow("a", start + std::chrono::milliseconds(1600)));
}

}  // namespace
