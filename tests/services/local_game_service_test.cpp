// The local game service: its answers a moment later, and its durable record of score
// reports with their times.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "game/services/game_service.h"
#include "game/services/score_log.h"
#include "tests/save/temp_folder.h"

namespace snaptongue {
namespace {

using testing::TempFolder;

TEST(ScoreLog, LinesReadBackAndDamagedOnesAreKnownAsSuch) {
    const ScoreReport report{"CgkIQw4Tz8LpEAIQAQ", 57, "2024-01-01T12:00:00Z"};
    EXPECT_EQ(
        ScoreReportLine(report),
        "{\"leaderboard\":\"CgkIQw4Tz8LpEAIQAQ\",\"value\":57,\"time\":\"2024-01-01T12:00:00Z\"}");
    // Writing and parsing must stay inverse to each other, as the boards are read back from these
    // lines.
    EXPECT_EQ(ParseScoreReportLine(ScoreReportLine(report)), report);
    EXPECT_EQ(ParseScoreReportLine(R"({"leaderboard":"vbr.kz.timer","value":80})"),
              (ScoreReport{"vbr.kz.timer", 80, ""}))
        << "a line from before reports had their time";
    // Spaces, the order of the keys, a negative value and an escaped quote are all accepted.
    EXPECT_EQ(ParseScoreReportLine(R"( { "value" : -3 , "leaderboard" : "a\"b" } )"),
              (ScoreReport{"a\"b", -3, ""}));
    // In turn: an empty line, a missing brace, no value, a value in quotes, a numeric leaderboard,
    // text after the object, a value beyond 64 bits and no leaderboard.
    for (const char* damaged :
         {"", "{\"leaderboard\":\"x\",\"value\":5", "{\"leaderboard\":\"x\"}",
          "{\"leaderboard\":\"x\",\"value\":\"5\"}", "{\"leaderboard\":3,\"value\":5}",
          "{\"leaderboard\":\"x\",\"value\":5}junk",
          "{\"leaderboard\":\"x\",\"value\":99999999999999999999}", "{\"value\":5}"})
        EXPECT_FALSE(ParseScoreReportLine(damaged)) << damaged;
    // 1970 had 365 days, so that many days after the epoch is exactly the start of 1971.
    EXPECT_EQ(UtcTimeText(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365)),
              "1971-01-01T00:00:00Z");
}

TEST(ScoreLog, AppendsSurviveACutLineAndTheBoardShowsBestAndNewest) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / LocalGameService::kFileName;
    // The second line has no newline. The first append must begin a line of its own, or its report
    // would be joined to the cut one and lost with it.
    folder.Write(LocalGameService::kFileName,
                 "{\"leaderboard\":\"stars\",\"value\":30}\n{\"leaderboard\":\"sta");  // cut short
    std::string error;
    // The remainder by 9 gives the day: 12 and 57 fall on the 3rd, 43 on the 7th. A multiple of 9
    // would make day 00.
    for (int value : {12, 57, 40, 41, 42, 43}) {
        ASSERT_TRUE(AppendScoreReport(
            file, {"stars", value, "2024-01-0" + std::to_string(value % 9) + "T10:00:00Z"}, error))
            << error;
    }
    ASSERT_TRUE(AppendScoreReport(file, {"timer", 80, ""}, error));
    const Scoreboard stars = ReadScoreboard(file, "stars", 5);
    EXPECT_EQ(stars.best, 57);
    EXPECT_EQ(stars.damagedLines, 1) << "only the cut line";
    std::vector<int64_t> newest;
    for (const ScoreReport& r : stars.recent) newest.push_back(r.value);
    // Newest first by position in the file and limited to five, so the older 12 and 30 drop out.
    EXPECT_EQ(newest, (std::vector<int64_t>{43, 42, 41, 40, 57}));
    EXPECT_EQ(ReadScoreboard(file, "timer", 5).best, 80);
    // A board without reports has no best at all, which is different from a best of zero.
    EXPECT_FALSE(ReadScoreboard(file, "nobody", 5).best);
    EXPECT_FALSE(AppendScoreReport(folder.path() / "no-such-folder" / "posts.jsonl",
                                   {"stars", 1, ""}, error));
    EXPECT_FALSE(error.empty());
}

// Years of reports: the file stays short, and what the leaderboards show stays the same, each
// board's best (however old) and its latest reports, the report just made among them. A file
// too long to read, from before, is set aside whole.
TEST(ScoreLog, TheFileIsCutBackToEachBoardsBestAndLatest) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / LocalGameService::kFileName;
    // Years of reports, the stars' best the oldest of them.
    std::string years = ScoreReportLine({"stars", 99999, "2024-01-01T00:00:00Z"}) + "\n";
    // Fills the file up to the size that triggers a cut. Each third report goes to the timer and
    // the others to the stars, with values rising from 0.
    for (int i = 0; years.size() < kTrimScoreFileAtBytes; ++i)
        years += ScoreReportLine({i % 3 ? "stars" : "timer", i, "2025-01-01T00:00:00Z"}) + "\n";
    folder.Write(LocalGameService::kFileName, years);
    std::string error;
    // Even rounds report to the timer (5000, 5002, 5004), odd ones to the stars (5001, 5003). The
    // first append already finds the file at its limit and cuts it.
    for (int i = 0; i < 5; ++i) {
        const ScoreReport report{i % 2 ? "stars" : "timer", 5000 + i, "2026-01-01T00:00:00Z"};
        ASSERT_TRUE(AppendScoreReport(file, report, error)) << error;
        ASSERT_LE(std::filesystem::file_size(file), kTrimScoreFileAtBytes / 4);
        ASSERT_EQ(ReadScoreboard(file, report.leaderboardId, 1).recent.at(0), report);
    }
    // The limit must lie above the kKeptReportsPerBoard + 3 reports expected below, or it would
    // hide surplus ones.
    const Scoreboard stars = ReadScoreboard(file, "stars", kKeptReportsPerBoard + 10);
    EXPECT_EQ(stars.best, 99999);
    // Holds only while the filler's timer values stay under 5004, since an old best is kept as
    // well. A much larger kTrimScoreFileAtBytes would break it.
    EXPECT_EQ(ReadScoreboard(file, "timer", 5).best, 5004);
    // The best, the latest the first report's cut kept, and the two stars reports since.
    EXPECT_EQ(stars.recent.size(), 1 + kKeptReportsPerBoard + 2);

    // Growing the file pads it with zero bytes, here to one byte more than the longest file that
    // is read.
    std::filesystem::resize_file(file, kMaxScoreFileBytes + 1);
    EXPECT_FALSE(ReadScoreFile(file).problem.empty());
    ASSERT_TRUE(AppendScoreReport(file, {"stars", 5, ""}, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "leaderboard_posts.jsonl.1"),
              kMaxScoreFileBytes + 1);
    // The old best of 99999 went with the file set aside, so the board starts again from the new
    // report.
    EXPECT_EQ(ReadScoreboard(file, "stars", 5).best, 5);
}

TEST(LocalGameService, AnswersComeAMomentLaterAndARefusedPlayerIsNotSignedIn) {
    TempFolder folder;
    engine::ManualClock clock(engine::WallTime{} + std::chrono::hours(24 * 365));
    // Both rounds share the folder, so the file collects one line from each.
    for (const bool signsIn : {true, false}) {
        LocalGameService service(folder.path(), nullptr, &clock, signsIn);
        service.Activate();
        EXPECT_EQ(service.IsAuthenticated(), signsIn);
        std::vector<bool> answers;
        service.Authenticate([&](bool ok) { answers.push_back(ok); });
        service.ReportScore(7, "stars", [&](bool ok) { answers.push_back(ok); });
        // The first two deliveries add up to one and a half times kReportSeconds. The sign-in must
        // take longer than that, or its answer would already be in the first list.
        service.DeliverAnswers(LocalGameService::kReportSeconds / 2);
        EXPECT_TRUE(answers.empty());
        service.DeliverAnswers(LocalGameService::kReportSeconds);
        EXPECT_EQ(answers, std::vector<bool>{true}) << "the report's answer first";
        service.DeliverAnswers(LocalGameService::kSignInSeconds);
        // The refused player's report is still answered with true; only the sign-in answer follows
        // signsIn.
        EXPECT_EQ(answers, (std::vector<bool>{true, signsIn}));
    }
    // The time comes from the manual clock, set to a year after the epoch, so the text can be
    // compared exactly.
    EXPECT_EQ(folder.Read(LocalGameService::kFileName),
              "{\"leaderboard\":\"stars\",\"value\":7,\"time\":\"1971-01-01T00:00:00Z\"}\n"
              "{\"leaderboard\":\"stars\",\"value\":7,\"time\":\"1971-01-01T00:00:00Z\"}\n");
}

}  // namespace
}  // namespace snaptongue
