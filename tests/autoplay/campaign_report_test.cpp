#include "app/autoplay/campaign_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/run_game.h"
#include "game/play/campaign_levels.h"

namespace snaptongue::app {
namespace {

SessionResult Game(const std::string& state, int throws, int stars, double seconds) {
    SessionResult r;
    r.play.state = state;
    r.play.spawned = 5;
    r.play.killed = state == "won" ? 5 : 3;
    r.play.throws = throws;
    r.play.allowance = 10;
    r.play.stars = stars;
    r.seconds = seconds;
    return r;
}

TEST(CampaignReport, ARowHoldsTheMediansAndTheLevelsThresholds) {
    const std::vector<SessionResult> games = {Game("won", 5, 3, 20), Game("lost", 10, 0, 40),
                                              Game("won", 7, 2, 30), Game("playing", 4, 0, 900)};
    const ReportRow row = SummarizeLevel(2, games);
    EXPECT_EQ(row.games, 4);
    EXPECT_EQ(row.wins, 2);
    EXPECT_EQ(row.undecided, 1);
    EXPECT_EQ(row.medianThrows, 6);  // between 5 and 7
    EXPECT_EQ(row.medianStars, 1);
    EXPECT_EQ(row.medianSeconds, 35);
    EXPECT_EQ(row.medianKilled, 4);
    const CampaignLevel* two = FindCampaignLevel(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(row.score3Star, 10 - two->lessThanTotal_3star);
    EXPECT_EQ(row.score2Star, 10 - two->lessThanTotal_2star);
    EXPECT_EQ(ReportCsv({&row, 1}),
              "level,games,wins,undecided,bugs,median_killed,median_throws,allowance,score_3star,"
              "score_2star,median_stars,median_seconds\n2,4,2,1,5,4,6,10," +
                  std::to_string(10 - two->lessThanTotal_3star) + "," +
                  std::to_string(10 - two->lessThanTotal_2star) + ",1,35\n");

    // A level without an entry plays the fallback content, whose margins are its own.
    const ReportRow fallback = SummarizeLevel(-40, games);
    EXPECT_FALSE(fallback.score3Star || fallback.score2Star);
}

TEST(CampaignReport, PlaysEveryLevelOfTheRangeWithEachSeed) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("snaptongue-report-test-" + std::to_string(::getpid()) + ".csv");
    CommandLine c;
    c.headless = true;
    c.autoplay = true;
    c.levels = LevelRange{0, 1};
    c.seeds = 2;
    c.report = file;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(c, out, err), kExitOk) << err.str();
    EXPECT_EQ(out.str(),
              "Level 0: 2 of 2 won\nLevel 1: 2 of 2 won\nReport: 2 levels, 4 games, 4 won; " +
                  file.string() + "\n");
    std::ifstream in(file);
    const std::string csv(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    // Level 0 has no bugs and is won at once; level 1's two bugs take at least two throws.
    EXPECT_NE(csv.find("\n0,2,2,0,0,0,0,0,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n1,2,2,0,2,2,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace snaptongue::app
