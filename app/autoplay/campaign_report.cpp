/*
 * Turns batches of autoplayed sessions into one ReportRow per level, and those rows into a CSV
 * table, a chart and a Markdown summary. RunCampaignReport plays the games, has SummarizeLevel
 * fold each level's results into a row, then writes the table with ReportCsv and the pictures with
 * WriteReportPictures. RedrawReport starts from a finished table instead: ParseReportCsv restores
 * the rows and the same picture step follows. Writer and reader both walk kColumns, so header,
 * cell order and field types agree between them.
 */
#include "app/autoplay/campaign_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <type_traits>
#include <variant>

#include "app/autoplay/report_chart.h"
#include "app/autoplay/report_summary.h"
#include "app/parse_number.h"
#include "app/run_game.h"
#include "app/stop_signals.h"
#include "engine/core/data_file.h"
#include "game/play/campaign_levels.h"

namespace snaptongue::app {
namespace {

// Takes its own copy because sorting reorders it. An even count averages the two middle values:
// {1, 2, 4, 9} has mid 2 and gives (2 + 4) / 2 = 3. No values give 0, which a reader of the table
// can't tell from a true median of 0.
double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

template <class F>
double Median(std::span<const SessionResult> games, F value) {
    std::vector<double> values;
    for (const SessionResult& game : games) values.push_back(value(game));
    return MedianOf(values);
}

// Four significant digits: 83.3333 becomes "83.33" and 123456 becomes "1.235e+05". Medians read
// back from a table are therefore rounded, and a redrawn chart works from slightly coarser values
// than one drawn right after play.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// A cell's number into `value`; false when the cell is not one (nor a finite decimal).
template <class T>
bool ParseCell(const std::string& text, T& value) {
    // `value` is written only on success, so a refused cell leaves the field as it was. The finite
    // check matters for doubles; an int always passes it.
    const std::optional<T> parsed = ParseNumber<T>(text);
    if (!parsed || !std::isfinite(static_cast<double>(*parsed))) return false;
    value = *parsed;
    return true;
}

// The table's columns, in order, and the field each holds.
struct Column {
    const char* name;
    // A pointer to a member, so one entry serves both to read the field and to fill it; std::visit
    // picks the conversion from the member's type.
    std::variant<int ReportRow::*, double ReportRow::*, std::optional<int> ReportRow::*> field;
};
// Adding, renaming or moving an entry changes the header line, and ParseReportCsv then refuses
// tables written before. The size must follow the list: too many entries fail to compile, but too
// few leave trailing ones with a null name.
const std::array<Column, 20> kColumns = {{
    {"level", &ReportRow::level},
    {"games", &ReportRow::games},
    {"wins", &ReportRow::wins},
    {"undecided", &ReportRow::undecided},
    {"bugs", &ReportRow::bugs},
    {"median_killed", &ReportRow::medianKilled},
    {"median_throws", &ReportRow::medianThrows},
    {"allowance", &ReportRow::allowance},
    {"score_3star", &ReportRow::score3Star},
    {"score_2star", &ReportRow::score2Star},
    {"median_stars", &ReportRow::medianStars},
    {"median_seconds", &ReportRow::medianSeconds},
    {"best_stars", &ReportRow::bestStars},
    {"median_throws_left", &ReportRow::medianThrowsLeft},
    {"wins_needing_sweep", &ReportRow::winsNeedingSweep},
    {"wins_needing_power_up_bug", &ReportRow::winsNeedingPowerUpBug},
    {"wins_needing_bank", &ReportRow::winsNeedingBank},
    {"hits_needed", &ReportRow::hitsNeeded},
    {"best_hits", &ReportRow::bestHits},
    {"best_hits_throws", &ReportRow::bestHitsThrows},
}};

SessionPlan PlanFor(const CommandLine& options, int level, uint64_t seed) {
    SessionPlan plan;
    plan.config.backend = engine::BackendKind::Headless;
    plan.config.width = options.size.width;
    plan.config.height = options.size.height;
    plan.config.seed = seed;
    plan.config.logToStderr = false;
    plan.scene = StartingScene(options);
    plan.level = level;
    plan.autoplay = true;
    plan.starBank = StarsBroughtTo(level);
    return plan;
}

}  // namespace

ReportRow SummarizeLevel(int level, std::span<const SessionResult> games) {
    ReportRow row;
    row.level = level;
    row.games = static_cast<int>(games.size());
    for (const SessionResult& game : games) {
        row.wins += game.play.state == "won";
        row.undecided += !IsDecided(game.play);
        // The largest number spawned in one of the games, since a game may end with fewer spawned
        // than another.
        row.bugs = std::max(row.bugs, game.play.spawned);
        row.allowance = game.play.allowance;
    }
    row.medianKilled = Median(games, [](const SessionResult& g) { return g.play.killed; });
    row.medianThrows = Median(games, [](const SessionResult& g) { return g.play.throws; });
    row.medianStars = Median(games, [](const SessionResult& g) { return g.play.stars; });
    row.medianSeconds = Median(games, [](const SessionResult& g) { return g.seconds; });
    std::vector<double> throwsLeft;
    for (const SessionResult& game : games) {
        // A game without an autoplay record counts as one with a default record.
        const AutoplayRecord record = game.autoplay.value_or(AutoplayRecord{});
        row.hitsNeeded = std::max(row.hitsNeeded, record.hitsNeeded);
        // Strictly more, so among games with equal hits the earliest one supplies the throws.
        if (record.hits > row.bestHits) {
            row.bestHits = record.hits;
            row.bestHitsThrows = game.play.throws;
        }
        // What follows counts wins only; the hits above come from lost and undecided games too.
        if (game.play.state != "won") continue;
        row.bestStars = std::max(row.bestStars, game.play.stars);
        // Throws left over at the win. With an allowance of 20 and 17 throws, spare is 3; 4 extra
        // hits, taken one per throw, would have needed a throw more than there was, so that win
        // counts as needing them, while 3 would just have fitted.
        const int spare = game.play.allowance - game.play.throws;
        throwsLeft.push_back(spare);
        row.winsNeedingSweep += record.extraHits > spare;
        row.winsNeedingPowerUpBug += record.extraHitsInBugModes > spare;
        row.winsNeedingBank += record.bankUses > 0;
    }
    row.medianThrowsLeft = MedianOf(throwsLeft);
    if (const CampaignLevel* entry = FindCampaignLevel(level)) {
        // With an allowance of 20 and an entry value of 5, the limit is 15 throws. Without an
        // entry both limits stay empty and become empty cells.
        row.score3Star = row.allowance - entry->lessThanTotal_3star;
        row.score2Star = row.allowance - entry->lessThanTotal_2star;
    }
    return row;
}

// No rows give the header line alone, which ParseReportCsv uses as its pattern. Cells need no
// quoting, as each is a number or empty.
std::string ReportCsv(std::span<const ReportRow> rows) {
    std::string csv;
    for (const Column& column : kColumns) csv += std::string(csv.empty() ? "" : ",") + column.name;
    csv += '\n';
    for (const ReportRow& row : rows) {
        for (size_t c = 0; c < kColumns.size(); ++c) {
            if (c) csv += ',';
            csv += std::visit(
                [&](auto field) {
                    using T = std::decay_t<decltype(row.*field)>;
                    if constexpr (std::is_same_v<T, double>)
                        return Number(row.*field);
                    else if constexpr (std::is_same_v<T, int>)
                        return std::to_string(row.*field);
                    else
                        return row.*field ? std::to_string(*(row.*field)) : std::string();
                },
                kColumns[c].field);
        }
        csv += '\n';
    }
    return csv;
}

// `error` is set on failure but not cleared on success, so the caller passes an empty string. One
// bad line discards all the rows. A joined table must keep just one header line: a second one
// would fail as a row, "level" not being a number.
std::vector<ReportRow> ParseReportCsv(const std::string& csv, std::string& error) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    // getline drops the newline, so it is put back for the comparison. The match is exact: a
    // carriage return before the newline is enough to refuse the table.
    if (line + '\n' != ReportCsv({})) {
        error = "not a campaign report table (its first line is not the columns' names)";
        return {};
    }
    std::vector<ReportRow> rows;
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
        // getline yields nothing after a final comma: "1,2," gives two cells. The empty last one
        // is added here to keep the count right.
        if (line.back() == ',') cells.emplace_back();
        if (cells.size() != kColumns.size()) {
            error = "line " + std::to_string(number) + " has " + std::to_string(cells.size()) +
                    " cells, not " + std::to_string(kColumns.size());
            return {};
        }
        ReportRow& row = rows.emplace_back();
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const std::string& cell = cells[c];
            const bool ok = std::visit(
                [&](auto field) {
                    using T = std::decay_t<decltype(row.*field)>;
                    if constexpr (std::is_same_v<T, std::optional<int>>) {
                        // Leaves the optional unset, the reverse of how ReportCsv writes it.
                        if (cell.empty()) return true;
                        int value = 0;
                        if (!ParseCell(cell, value)) return false;
                        row.*field = value;
                        return true;
                    } else {
                        return ParseCell(cell, row.*field);
                    }
                },
                kColumns[c].field);
            if (!ok) {
                error = "line " + std::to_string(number) + ": " + kColumns[c].name + " \"" + cell +
                        "\" is not a number";
                return {};
            }
        }
    }
    return rows;
}

int StarsBroughtTo(int level) {
    return std::max(0, level - 1);
}

// `options.levels` must be set, as it is read unchecked. Opening the file empties an earlier
// report of that name at once, before the first game.
int RunCampaignReport(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Opened first: a report that cannot be written is refused before hours of play.
    std::ofstream file(options.report, std::ios::binary);
    if (!file) {
        err << "snaptongue: cannot write the report " << options.report.string() << "\n";
        return kExitFailure;
    }
    // Each level uses the same run of seeds, counted up from this one: with 3 seeds from 1, they
    // are 1, 2 and 3.
    const uint64_t firstSeed = options.seed.value_or(1);
    std::vector<ReportRow> rows;
    int games = 0;
    // A stop signal ends the report after the level being played; the table has what is done.
    for (int level = options.levels->first; level <= options.levels->last && !StopSignal();
         ++level) {
        std::vector<SessionResult> results;
        // The first game of a level is played even if a signal has just come, so no row is made
        // from zero games. Later seeds are skipped after a signal, and the row's `games` says how
        // many were played.
        for (int k = 0; k < options.seeds && (k == 0 || !StopSignal()); ++k)
            results.push_back(RunSession(PlanFor(options, level, firstSeed + k)));
        games += static_cast<int>(results.size());
        rows.push_back(SummarizeLevel(level, results));
        out << "Level " << level << ": " << rows.back().wins << " of " << rows.back().games
            << " won" << std::endl;
    }
    // Flushed here because a buffered write may fail only when it reaches the disk.
    if (!(file << ReportCsv(rows)) || !file.flush()) {
        err << "snaptongue: cannot write the report " << options.report.string() << "\n";
        return kExitFailure;
    }
    if (!WriteReportPictures(options.report, rows, err)) return kExitFailure;
    int wins = 0;
    for (const ReportRow& r : rows) wins += r.wins;
    out << "Report: " << rows.size() << " levels, " << games << " games, " << wins << " won; "
        << options.report.string() << "\n";
    // Checked last, so a stopped run still leaves its table and pictures, and only the exit code
    // tells it was cut short.
    if (const int signal = StopSignal()) return kExitSignalled + signal;
    return kExitOk;
}

bool WriteReportPictures(const std::filesystem::path& csv, std::span<const ReportRow> rows,
                         std::ostream& err) {
    const std::string name = csv.stem().string();
    const struct {
        const char* suffix;
        std::string text;
    } pictures[] = {{".svg", ReportChartSvg(rows)},
                    {"-levels.md", ReportSummaryMarkdown(rows, name)}};
    for (const auto& picture : pictures) {
        // "runs/a.csv" gives "runs/a.svg" and "runs/a-levels.md". The first failure ends the loop,
        // so the chart may exist without the summary.
        const std::filesystem::path path = csv.parent_path() / (name + picture.suffix);
        std::ofstream file(path, std::ios::binary);
        if (!(file << picture.text) || !file.flush()) {
            err << "snaptongue: cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

int RedrawReport(const std::filesystem::path& csv, std::ostream& out, std::ostream& err) {
    // Far more than a hundred levels played with a thousand seeds each.
    constexpr std::size_t kMaxReportBytes = 64 * 1024 * 1024;
    const engine::FileRead file = engine::ReadFileCapped(csv, kMaxReportBytes, "a report table");
    if (!file.Ok()) {
        err << "snaptongue: cannot read the report: " << file.error << "\n";
        return kExitFailure;
    }
    std::string error;
    const std::vector<ReportRow> rows = ParseReportCsv(file.bytes, error);
    // The message is what marks a failure: a table with only its header also gives no rows, yet is
    // accepted.
    if (!error.empty()) {
        err << "snaptongue: " << csv.string() << ": " << error << "\n";
        return kExitFailure;
    }
    if (!WriteReportPictures(csv, rows, err)) return kExitFailure;
    out << "Chart and summary of " << rows.size() << " levels beside " << csv.string() << "\n";
    return kExitOk;
}

}  // namespace snaptongue::app
