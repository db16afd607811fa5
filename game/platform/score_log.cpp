/*
 * Keeps score reports as lines of JSON in an append-only file and works out a leaderboard's
 * standing from them. AppendScoreReport formats a report and syncs it to disk; ReadScoreFile
 * parses the lines back and counts those it cannot use. ScoreboardOf then picks one board out of
 * the parsed reports, so a single read can serve several boards, while ReadScoreboard does both
 * steps for one.
 */
#include "game/platform/score_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

#include "game/platform/analytics.h"
#include "game/platform/json_cursor.h"
#include "game/platform/posix_fd.h"

namespace snaptongue {
namespace {

// Looks at the last byte alone, with pread, so the descriptor must be open for reading. An empty
// file, or one that cannot be examined, counts as whole and gets no extra line break.
bool EndsCutShort(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
}

}  // namespace

std::string UtcTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string ScoreReportLine(const ScoreReport& report) {
    return "{\"leaderboard\":" + JsonQuoted(report.leaderboardId) +
           ",\"value\":" + std::to_string(report.value) + ",\"time\":" + JsonQuoted(report.time) +
           "}";
}

// Keys may come in any order. The id and the value are required, the time is not. An empty object
// fails, because a key must follow the opening brace.
std::optional<ScoreReport> ParseScoreReportLine(std::string_view line) {
    JsonCursor in(line);
    ScoreReport report;
    bool hasId = false;
    bool hasValue = false;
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
            // Only a string or a number can be passed over; an unknown key with an object, array,
            // true or null makes the whole line unusable.
            std::string ignored;
            std::string_view token;
            bool integral = false;
            read = in.Peek() == '"' ? in.ReadString(ignored) : in.ReadNumberToken(token, integral);
        }
        if (!read || !in.NextItem('}', more)) return std::nullopt;
    }
    // Text after the closing brace also rejects the line, as when two reports have run together.
    in.SkipWs();
    if (!in.AtEnd() || !hasId || !hasValue) return std::nullopt;
    return report;
}

bool AppendScoreReport(const std::filesystem::path& file, const ScoreReport& report,
                       std::string& error) {
    // O_APPEND puts the bytes at the end of the file; O_RDWR rather than write-only, because
    // EndsCutShort reads through the same descriptor.
    Fd out{::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    std::string bytes = ScoreReportLine(report) + "\n";
    if (out.fd >= 0 && EndsCutShort(out.fd)) bytes.insert(0, "\n");
    // A failed write may leave part of the line behind. The next call then finds no line break at
    // the end and starts a fresh line.
    if (out.fd < 0 || !WriteAll(out.fd, bytes) || ::fsync(out.fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

ScoreFile ReadScoreFile(const std::filesystem::path& file) {
    ScoreFile scores;
    // A file that cannot be opened yields no lines, so it reads as no reports and no damage.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::optional<ScoreReport> report = ParseScoreReportLine(line);
        if (report)
            scores.reports.push_back(std::move(*report));
        else
            ++scores.damagedLines;
    }
    return scores;
}

Scoreboard ScoreboardOf(const ScoreFile& scores, std::string_view leaderboardId,
                        size_t recentCount) {
    Scoreboard board;
    board.damagedLines = scores.damagedLines;
    // The best is taken over the whole file, whatever `recentCount` is. The first match is taken
    // without comparing, so a board with only negative values still has a best.
    for (const ScoreReport& report : scores.reports)
        if (report.leaderboardId == leaderboardId && (!board.best || report.value > *board.best))
            board.best = report.value;
    // Walks back from the newest and stops once enough are found: values 10, 30, 20 with a count
    // of 2 give 20, 30.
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
