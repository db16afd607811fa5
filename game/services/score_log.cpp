/*
 * Turns score reports into one-line JSON objects and back, and keeps them in a file that grows by
 * appending and is shortened past a set size. AppendScoreReport writes its line first; only then
 * does it read the whole file back through ReadScoreFile and rewrite it if it has grown long.
 * Reading goes line by line through ParseScoreReportLine, and ScoreboardOf picks one board out of
 * the result. Nothing is held in memory between calls, so the file is the only state.
 */
#include "game/services/score_log.h"

#include <ctime>
#include <map>
#include <sstream>

#include "engine/core/data_file.h"
#include "game/save/json_cursor.h"
#include "game/services/json_text.h"

namespace snaptongue {

std::string UtcTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // A four-digit year gives 20 characters and the terminator, well within the 32.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string ScoreReportLine(const ScoreReport& report) {
    return "{\"leaderboard\":" + JsonQuoted(report.leaderboardId) +
           ",\"value\":" + std::to_string(report.value) + ",\"time\":" + JsonQuoted(report.time) +
           "}";
}

// Takes the keys in any order. The board and the value are required, while a missing time stays
// empty. A key is expected straight after the brace, so "{}" is no report.
std::optional<ScoreReport> ParseScoreReportLine(std::string_view line) {
    JsonCursor in(line);
    ScoreReport report;
    bool hasId = false;
    bool hasValue = false;
    // The quote is checked first, so a number where text belongs fails the line.
    auto text = [&in](std::string& out) { return in.Peek() == '"' && in.ReadString(out); };
    in.SkipWs();
    if (!in.Expect('{', "'{'")) return std::nullopt;
    for (bool more = true; more;) {
        std::string key;
        in.SkipWs();
        if (!text(key)) return std::nullopt;
        in.SkipWs();
        if (!in.Expect(':', "':'")) return std::nullopt;
        in.SkipWs();
        bool read = false;
        if (key == "leaderboard") {
            read = hasId = text(report.leaderboardId);
        } else if (key == "value") {
            read = hasValue = in.ReadWhole(report.value, "");
        } else if (key == "time") {
            read = text(report.time);
        } else {  // another tool's: passed over
            std::string ignored;
            std::string_view token;
            bool integral = false;
            read = in.Peek() == '"' ? in.ReadString(ignored) : in.ReadNumberToken(token, integral);
        }
        if (!read || !in.NextItem('}', more)) return std::nullopt;
    }
    in.SkipWs();
    // Anything but white space after the closing brace makes the whole line no report.
    if (!in.AtEnd() || !hasId || !hasValue) return std::nullopt;
    return report;
}

namespace {

// What a long file is cut back to: each board's best report and its latest ones, in order.
std::string KeptLines(const ScoreFile& scores) {
    // Walks from the newest report to the oldest. With 60 reports of one board, entries 10 to 59
    // are kept as the latest 50; if the best is entry 3 it is added, making 51 lines.
    std::map<std::string, int> newer;  // reports of each board after this one
    std::map<std::string, size_t> best;
    const std::vector<ScoreReport>& all = scores.reports;
    std::vector<bool> keep(all.size());
    for (size_t i = all.size(); i-- > 0;) {
        const std::string& id = all[i].leaderboardId;
        keep[i] = newer[id]++ < static_cast<int>(kKeptReportsPerBoard);
        // The comparison is strict and the walk runs backwards, so of equal bests the newest is
        // remembered.
        if (!best.count(id) || all[i].value > all[best[id]].value) best[id] = i;
    }
    // Marked after the walk, as the best may be older than the latest ones; if it is among them
    // already, no line is doubled.
    for (const auto& [id, index] : best) keep[index] = true;
    std::string text;
    for (size_t i = 0; i < all.size(); ++i)
        if (keep[i]) text += ScoreReportLine(all[i]) + "\n";
    return text;
}

}  // namespace

bool AppendScoreReport(const std::filesystem::path& file, const ScoreReport& report,
                       std::string& error) {
    // A file too large to read (from before it was kept short) is set aside whole.
    if (!engine::RotateWhenFull(file, kMaxScoreFileBytes, error)) return false;
    if (!engine::AppendLine(file, ScoreReportLine(report), true, error)) return false;
    if (engine::RegularFileSize(file) <= kTrimScoreFileAtBytes) return true;
    // The new report is on the disk already; the file is cut back in one atomic step, and a
    // cut that fails loses nothing (the file stays long until the next report).
    const ScoreFile scores = ReadScoreFile(file);
    std::string ignored;
    // A failed read yields no reports, and rewriting from that would empty the file, hence the
    // test.
    if (scores.problem.empty()) engine::ReplaceFile(file, KeptLines(scores), ignored);
    return true;
}

ScoreFile ReadScoreFile(const std::filesystem::path& file) {
    ScoreFile scores;
    const engine::FileRead read =
        engine::ReadFileCapped(file, kMaxScoreFileBytes, "a leaderboard file");
    // No file yet is an ordinary empty record, not a problem.
    if (read.status == engine::FileRead::Status::Missing) return scores;
    if (!read.Ok()) {
        scores.problem = read.error;
        return scores;
    }
    std::istringstream in(read.bytes);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines are skipped without counting as damaged.
        if (line.empty()) continue;
        std::optional<ScoreReport> report = ParseScoreReportLine(line);
        if (report)
            scores.reports.push_back(std::move(*report));
        else
            ++scores.damagedLines;
    }
    return scores;
}

// The best comes from all of the board's reports, however small recentCount is; it stays empty
// when the board has none.
Scoreboard ScoreboardOf(const ScoreFile& scores, std::string_view leaderboardId,
                        size_t recentCount) {
    Scoreboard board;
    board.damagedLines = scores.damagedLines;
    for (const ScoreReport& report : scores.reports)
        if (report.leaderboardId == leaderboardId && (!board.best || report.value > *board.best))
            board.best = report.value;
    // Reads from the end and stops once enough are found, which gives newest first.
    for (auto it = scores.reports.rbegin();
         it != scores.reports.rend() && board.recent.size() < recentCount; ++it)
        if (it->leaderboardId == leaderboardId) board.recent.push_back(*it);
    return board;
}

Scoreboard ReadScoreboard(const std::filesystem::path& file, std::string_view leaderboardId,
                          size_t recentCount) {
    return ScoreboardOf(ReadScoreFile(file), leaderboardId, recentCount);
}

}  // namespace snaptongue
