#pragma once
// The campaign report: the autoplayer plays every level of a range with K seeds, headless, one
// fresh player each time, and a CSV table says per level how the games went.

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/session.h"

namespace snaptongue::app {

struct ReportRow {
    int level = 0;
    int games = 0;
    int wins = 0;
    int undecided = 0;  // games the autoplayer gave up on
    int bugs = 0;       // counted bugs of the level
    double medianKilled = 0;
    double medianThrows = 0;
    int allowance = 0;
    // Most throws for 3 and for 2 stars; empty for a level without an entry in the table.
    std::optional<int> score3Star;
    std::optional<int> score2Star;
    double medianStars = 0;
    double medianSeconds = 0;  // game time
    int bestStars = 0;
    double medianThrowsLeft = 0;  // of the wins
    // Wins that would have run out of throws eating one bug a throw (a sweep), without the
    // extra bugs eaten while a power-up bug's mode ran, or that used the bank.
    int winsNeedingSweep = 0;
    int winsNeedingPowerUpBug = 0;
    int winsNeedingBank = 0;
    int hitsNeeded = 0;  // the counted bugs' hits, with the moths called in, as far as seen
    // The game with the most hits: its hits and its throws.
    int bestHits = 0;
    int bestHitsThrows = 0;
};

ReportRow SummarizeLevel(int level, std::span<const SessionResult> games);
std::string ReportCsv(std::span<const ReportRow> rows);
// The rows of a table ReportCsv wrote (or joined from several); none with `error` set if it is
// not one.
std::vector<ReportRow> ParseReportCsv(const std::string& csv, std::string& error);

// The stars a player brings to `level`: one for each level before it, the least its wins
// paid (a first win pays one to three).
int StarsBroughtTo(int level);

// --headless --autoplay --levels A-B --seeds K --report FILE; `out` gets a line per level as
// it is done, and one at the end.
int RunCampaignReport(const CommandLine& options, std::ostream& out, std::ostream& err);

// The report's chart (FILE.svg) and its summary (FILE-levels.md) beside a table FILE.csv, from the
// table alone: what RunCampaignReport ends with, and --redraw-report does for a joined table.
bool WriteReportPictures(const std::filesystem::path& csv, std::span<const ReportRow> rows,
                         std::ostream& err);
int RedrawReport(const std::filesystem::path& csv, std::ostream& out, std::ostream& err);

}  // namespace snaptongue::app
