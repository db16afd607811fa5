/*
 * Checks the campaign report from both ends: hand-made game results go through the summary, the
 * CSV table, the Markdown summary and the chart, and a last test plays real games through the
 * command line's entry point. SummarizeLevel folds one level's games into a ReportRow, and the
 * writers take lists of such rows. Most expectations are exact numbers or text, so a change to a
 * column, a message or a shape in the chart has to be made here as well.
 */
#include "app/autoplay/campaign_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/autoplay/report_chart.h"
#include "app/autoplay/report_summary.h"
#include "app/run_game.h"
#include "game/play/campaign_levels.h"

namespace snaptongue::app {
namespace {

// Every result has 5 bugs and an allowance of 10, which the expected throws left and star scores
// below rest on. Any state other than "won", "playing" included, gets 3 kills.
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
    // An even number of games takes the mean of the middle two, and the undecided game counts too:
    // seconds 20, 30, 40, 900 give 35, stars 0, 0, 2, 3 give 1, and kills 3, 3, 5, 5 give 4.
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
    EXPECT_EQ(row.bestStars, 3);
    EXPECT_EQ(row.medianThrowsLeft, 4);  // 5 and 3 left by the wins
    // The six zeros at the end are the columns from wins_needing_sweep on; Game leaves the
    // autoplay record at its defaults.
    EXPECT_EQ(ReportCsv({&row, 1}),
              "level,games,wins,undecided,bugs,median_killed,median_throws,allowance,score_3star,"
              "score_2star,median_stars,median_seconds,best_stars,median_throws_left,"
              "wins_needing_sweep,wins_needing_power_up_bug,wins_needing_bank,hits_needed,"
              "best_hits,best_hits_throws\n2,4,2,1,5,4,6,10," +
                  std::to_string(10 - two->lessThanTotal_3star) + "," +
                  std::to_string(10 - two->lessThanTotal_2star) + ",1,35,3,4,0,0,0,0,0,0\n");

    // A level without an entry plays the fallback content, whose margins are its own.
    const ReportRow fallback = SummarizeLevel(-40, games);
    // Both scores must test as false, because there is no campaign entry to take the margins from.
    EXPECT_FALSE(fallback.score3Star || fallback.score2Star);
}

// Adds an autoplay record to a game, so that a test can set hits, extra hits and bank uses apart
// from the play's own result.
SessionResult Played(const std::string& state, int throws, AutoplayRecord record) {
    SessionResult r = Game(state, throws, state == "won" ? 1 : 0, 60);
    r.play.allowance = 10;
    r.autoplay = record;
    return r;
}

TEST(CampaignReport, TellsWhichWinsNeededASweepAPowerUpBugOrTheBank) {
    // Wins with 2 throws to spare: 3 extra bugs needed a sweep, and those under a power-up
    // bug's mode that power-up bug; 2 extra do not.
    const std::vector<SessionResult> games = {
        Played("won", 8, {.hits = 12, .extraHits = 3, .extraHitsInBugModes = 3, .hitsNeeded = 12}),
        Played("won", 8, {.hits = 12, .extraHits = 3, .extraHitsInBugModes = 1, .hitsNeeded = 12}),
        Played("won", 8, {.hits = 10, .extraHits = 2, .bankUses = 1, .hitsNeeded = 12}),
        Played("lost", 10, {.hits = 11, .extraHits = 4, .bankUses = 2, .hitsNeeded = 13}),
    };
    const ReportRow row = SummarizeLevel(7, games);
    // Each win used 8 of 10 throws, leaving 2. The first two wins have 3 extra hits, more than the
    // spare throws could have made up for; the third has 2, which they could.
    EXPECT_EQ(row.winsNeedingSweep, 2);
    EXPECT_EQ(row.winsNeedingPowerUpBug, 1);
    EXPECT_EQ(row.winsNeedingBank, 1);  // the loss's bank is no win's
    // The largest of 12, 12, 12 and 13, taken from the lost game; a median would give 12.
    EXPECT_EQ(row.hitsNeeded, 13);
    EXPECT_EQ(row.bestHits, 12);
    // Belongs to the game with the most hits, not to the fewest or the median throws.
    EXPECT_EQ(row.bestHitsThrows, 8);
    EXPECT_EQ(row.medianThrowsLeft, 2);
}

TEST(CampaignReport, NamesTheLevelsNeverWonFirstWithWhatTheirGamesShow) {
    ReportRow lost;
    lost.level = 93;
    lost.games = 10;
    lost.allowance = 13;
    lost.hitsNeeded = 27;
    lost.bestHits = 22;
    lost.bestHitsThrows = 13;
    EXPECT_EQ(NeverWonReason(lost), "allowance 13 for 27 hits; best seen 22 hits in 13 throws");
    ReportRow won = lost;
    won.level = 92;
    won.wins = 4;
    won.winsNeedingSweep = 1;
    // The won level is put first on purpose: the never-won level must still come out ahead of the
    // table.
    const std::vector<ReportRow> rows = {won, lost};
    const std::string summary = ReportSummaryMarkdown(rows, "report");
    const size_t never = summary.find("- Level 93: allowance 13 for 27 hits");
    ASSERT_NE(never, std::string::npos) << summary;
    // A missing table row would give npos, the largest size_t, and pass here; the next expectation
    // is what proves the row is there.
    EXPECT_LT(never, summary.find("| 92 | 4 of 10 |")) << summary;
    // The 25 % is a share of the wins, 1 of 4, not of the 10 games.
    EXPECT_NE(summary.find("| 92 | 4 of 10 | 0 | 0 | 25 % | 0 % | 0 % |"), std::string::npos)
        << summary;
    EXPECT_EQ(ReportSummaryMarkdown({&won, 1}, "report").find("- Level"), std::string::npos);
}

TEST(CampaignReport, ItsTableReadsBackAsItWasWritten) {
    const std::vector<SessionResult> games = {Game("won", 5, 3, 20), Game("lost", 10, 0, 40)};
    // Level -40 has no star scores, so the round trip also covers a row without them.
    const std::vector<ReportRow> rows = {SummarizeLevel(2, games), SummarizeLevel(-40, games)};
    const std::string csv = ReportCsv(rows);
    std::string error;
    const std::vector<ReportRow> read = ParseReportCsv(csv, error);
    EXPECT_EQ(error, "");
    // Writing the parsed rows again and comparing the text covers all the columns at once.
    EXPECT_EQ(ReportCsv(read), csv);

    // A damaged table is refused with the line and the cell that are wrong.
    const std::string firstRow =
        csv.substr(csv.find('\n') + 1, csv.find('\n', csv.find('\n') + 1) - csv.find('\n') - 1);
    const struct {
        std::string csv;
        std::string error;
    } damaged[] = {
        {"level,wins\n2,1\n",
         "not a campaign report table (its first line is not the columns' "
         "names)"},
        {ReportCsv({}) + "2,4,2\n", "line 2 has 3 cells, not 20"},
        {ReportCsv({}) + "2,four" + firstRow.substr(firstRow.find(',', 2)) + "\n",
         "line 2: games \"four\" is not a number"},
    };
    for (const auto& d : damaged) {
        std::string why;
        // A refused table gives no rows at all, not those read before the damage.
        EXPECT_TRUE(ParseReportCsv(d.csv, why).empty());
        EXPECT_EQ(why, d.error) << d.csv;
    }
}

TEST(CampaignReport, ItsChartMarksTheBossLevelsTheBiomesAndTheLevelsNeverWon) {
    std::vector<ReportRow> rows;
    // The jump from 22 to 201 makes the gap in the star line, and 22 is the one level left without
    // a win.
    for (int level : {19, 20, 21, 22, 201}) {
        ReportRow& row = rows.emplace_back();
        row.level = level;
        row.games = 10;
        row.wins = level == 22 ? 0 : 5;
        row.medianStars = 1;
    }
    const std::string svg = ReportChartSvg(rows);
    auto count = [&](const std::string& what) {
        int n = 0;
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_EQ(count("<rect x="), 5 + 1);  // a bar a level, and the legend's
    EXPECT_EQ(count("<path "), 1 + 1);    // level 20's boss, and the legend's
    EXPECT_EQ(count(">biome "), 2 + 1);   // 19, 21, and the legend's
    EXPECT_EQ(count(">from level 201<"), 1);
    EXPECT_EQ(count(">×</text>"), 1);  // level 22
    EXPECT_EQ(count("<polyline"), 2);  // the stars, broken at the gap
    EXPECT_NE(svg.find("level 22: 0 of 10 won"), std::string::npos);
}

TEST(CampaignReport, PlaysEveryLevelOfTheRangeWithEachSeed) {
    // The process id keeps test processes running at the same time from sharing a report file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("snaptongue-report-test-" + std::to_string(::getpid()) + ".csv");
    CommandLine c;
    c.headless = true;
    c.autoplay = true;
    // Both ends of the range are played: levels 0 and 1 with 2 seeds each make the 4 games in the
    // expected output.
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
    // The chart and the summary beside it.
    for (const std::string suffix : {".svg", "-levels.md"}) {
        // Both names are built from the report's stem, so they carry the process id too.
        const std::filesystem::path beside = file.parent_path() / (file.stem().string() + suffix);
        // file_size throws when the file does not exist, so a chart or summary that was not
        // written also fails the test.
        EXPECT_GT(std::filesystem::file_size(beside), 100u) << beside;
        std::filesystem::remove(beside);
    }
    // Level 0 has no bugs and is won at once; level 1's two bugs take at least two throws.
    EXPECT_NE(csv.find("\n0,2,2,0,0,0,0,0,"), std::string::npos) << csv;
    // The leading newline ties the match to the start of a row. The cells are level, games, wins,
    // undecided, bugs and median killed; the match stops before the median throws.
    EXPECT_NE(csv.find("\n1,2,2,0,2,2,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace snaptongue::app
