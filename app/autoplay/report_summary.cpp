/*
 * Turns the report rows into a Markdown page. One pass adds up the totals and collects a line with
 * its reason for each level played but not won; a second pass writes the table, one line per row
 * in the order given.
 */
#include "app/autoplay/report_summary.h"

#include <cmath>
#include <cstdio>

namespace snaptongue::app {
namespace {

// Without a whole there is no share, so a dash stands in and the division is avoided. Rounds to
// the nearest percent: 2 of 3 gives 67 %.
std::string Share(int part, int whole) {
    if (whole == 0) return "–";
    return std::to_string(static_cast<int>(std::lround(100.0 * part / whole))) + " %";
}

// %g drops trailing zeros, so a median of 2 reads "2" and one of 2.5 stays "2.5".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string NeverWonReason(const ReportRow& row) {
    std::string reason = "allowance " + std::to_string(row.allowance) + " for " +
                         std::to_string(row.hitsNeeded) + " hits";
    // 13 hits with an allowance of 13 still get this remark; 27 hits do not, as some throws would
    // have to hit more than once.
    if (row.hitsNeeded <= row.allowance) reason += " (one a throw would do)";
    reason += "; best seen " + std::to_string(row.bestHits) + " hits in " +
              std::to_string(row.bestHitsThrows) + " throws";
    if (row.undecided > 0)
        reason += "; " + std::to_string(row.undecided) + " of " + std::to_string(row.games) +
                  " games not decided in time";
    return reason;
}

std::string ReportSummaryMarkdown(std::span<const ReportRow> rows, const std::string& name) {
    int games = 0;
    int wins = 0;
    std::string neverWon;
    for (const ReportRow& row : rows) {
        games += row.games;
        wins += row.wins;
        // A level without games is not listed, since nothing was tried there.
        if (row.games > 0 && row.wins == 0)
            neverWon += "- Level " + std::to_string(row.level) + ": " + NeverWonReason(row) + "\n";
    }
    std::string text = "# Campaign report at a glance\n\n" + std::to_string(wins) + " of " +
                       std::to_string(games) + " games won in " + std::to_string(rows.size()) +
                       " levels. The chart: [" + name + ".svg](" + name + ".svg); every figure: `" +
                       name + ".csv`.\n\n## Levels never won\n\n";
    text += neverWon.empty() ? "None: every level was won at least once.\n" : neverWon;
    text +=
        "\n## Every level\n\nThe shares are of the wins: a win needed a sweep when eating one "
        "bug a throw would have run out of throws, a power-up bug when the extra bugs eaten "
        "while its mode ran were more than the throws left over, the bank when it used one.\n\n"
        "| Level | Won | Best stars | Median throws left | Needed a sweep | Needed a power-up "
        "bug | Needed the bank |\n|---:|---:|---:|---:|---:|---:|---:|\n";
    // The cells must keep the order of the heading above.
    for (const ReportRow& row : rows) {
        // Stars and throws left say nothing without a win, so they become dashes; Share does the
        // same by itself when wins are 0.
        const bool won = row.wins > 0;
        text += "| " + std::to_string(row.level) + " | " + std::to_string(row.wins) + " of " +
                std::to_string(row.games) + " | " + (won ? std::to_string(row.bestStars) : "–") +
                " | " + (won ? Number(row.medianThrowsLeft) : "–") + " | " +
                Share(row.winsNeedingSweep, row.wins) + " | " +
                Share(row.winsNeedingPowerUpBug, row.wins) + " | " +
                Share(row.winsNeedingBank, row.wins) + " |\n";
    }
    return text;
}

}  // namespace snaptongue::app
