#include "app/autoplay/campaign_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/run_game.h"
#include "app/stop_signals.h"
#include "game/play/campaign_levels.h"

namespace snaptongue::app {
namespace {

template <class F>
double Median(std::span<const SessionResult> games, F value) {
    std::vector<double> values;
    for (const SessionResult& game : games) values.push_back(value(game));
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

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
        row.bugs = std::max(row.bugs, game.play.spawned);
        row.allowance = game.play.allowance;
    }
    row.medianKilled = Median(games, [](const SessionResult& g) { return g.play.killed; });
    row.medianThrows = Median(games, [](const SessionResult& g) { return g.play.throws; });
    row.medianStars = Median(games, [](const SessionResult& g) { return g.play.stars; });
    row.medianSeconds = Median(games, [](const SessionResult& g) { return g.seconds; });
    if (const CampaignLevel* entry = FindCampaignLevel(level)) {
        row.score3Star = row.allowance - entry->lessThanTotal_3star;
        row.score2Star = row.allowance - entry->lessThanTotal_2star;
    }
    return row;
}

std::string ReportCsv(std::span<const ReportRow> rows) {
    std::string csv =
        "level,games,wins,undecided,bugs,median_killed,median_throws,allowance,score_3star,"
        "score_2star,median_stars,median_seconds\n";
    auto optional = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string(); };
    for (const ReportRow& r : rows) {
        csv += std::to_string(r.level) + ',' + std::to_string(r.games) + ',' +
               std::to_string(r.wins) + ',' + std::to_string(r.undecided) + ',' +
               std::to_string(r.bugs) + ',' + Number(r.medianKilled) + ',' +
               Number(r.medianThrows) + ',' + std::to_string(r.allowance) + ',' +
               optional(r.score3Star) + ',' + optional(r.score2Star) + ',' + Number(r.medianStars) +
               ',' + Number(r.medianSeconds) + '\n';
    }
    return csv;
}

int RunCampaignReport(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Opened first: a report that cannot be written is refused before hours of play.
    std::ofstream file(options.report, std::ios::binary);
    if (!file) {
        err << "snaptongue: cannot write the report " << options.report.string() << "\n";
        return kExitFailure;
    }
    const uint64_t firstSeed = options.seed.value_or(1);
    std::vector<ReportRow> rows;
    int games = 0;
    // A stop signal ends the report after the level being played; the table has what is done.
    for (int level = options.levels->first; level <= options.levels->last && !StopSignal();
         ++level) {
        std::vector<SessionResult> results;
        for (int k = 0; k < options.seeds && (k == 0 || !StopSignal()); ++k)
            results.push_back(RunSession(PlanFor(options, level, firstSeed + k)));
        games += static_cast<int>(results.size());
        rows.push_back(SummarizeLevel(level, results));
        out << "Level " << level << ": " << rows.back().wins << " of " << rows.back().games
            << " won" << std::endl;
    }
    if (!(file << ReportCsv(rows)) || !file.flush()) {
        err << "snaptongue: cannot write the report " << options.report.string() << "\n";
        return kExitFailure;
    }
    int wins = 0;
    for (const ReportRow& r : rows) wins += r.wins;
    out << "Report: " << rows.size() << " levels, " << games << " games, " << wins << " won; "
        << options.report.string() << "\n";
    if (const int signal = StopSignal()) return kExitSignalled + signal;
    return kExitOk;
}

}  // namespace snaptongue::app
