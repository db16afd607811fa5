#pragma once
// The campaign report: the autoplayer plays every level of a range with K seeds, headless, one
// fresh player each time, and a CSV table says per level how the games went.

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
};

ReportRow SummarizeLevel(int level, std::span<const SessionResult> games);
std::string ReportCsv(std::span<const ReportRow> rows);

// --headless --autoplay --levels A-B --seeds K --report FILE; `out` gets a line per level as
// it is done, and one at the end.
int RunCampaignReport(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace snaptongue::app
