#pragma once
// The local game service's record of score reports, "leaderboard_posts.jsonl" in the data
// folder: one JSON object a line, {"leaderboard":"CgkIQw4Tz8LpEAIQAQ","value":57,
// "time":"2024-01-01T12:00:00Z"}, appended and synced to the disk before the report is
// answered. Lines written before reports had a time read with an empty one. Past
// kTrimScoreFileAtBytes the file is cut back to each board's best and latest reports.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snaptongue {

struct ScoreReport {
    std::string leaderboardId;
    int64_t value = 0;
    std::string time;  // UTC, "yyyy-MM-ddTHH:mm:ssZ"
    bool operator==(const ScoreReport&) const = default;
};

// "2024-01-01T12:00:00Z".
std::string UtcTimeText(std::chrono::system_clock::time_point time);

std::string ScoreReportLine(const ScoreReport& report);
// Empty for a line that is not a report (damaged, or another tool's).
std::optional<ScoreReport> ParseScoreReportLine(std::string_view line);

// The most the file is read to; a longer one (from before it was kept short) is set aside as
// "leaderboard_posts.jsonl.1" at the next report.
inline constexpr std::size_t kMaxScoreFileBytes = 1024 * 1024;
// Where it is cut back, to the best and the kKeptReportsPerBoard latest reports of each board.
inline constexpr std::size_t kTrimScoreFileAtBytes = 64 * 1024;
inline constexpr std::size_t kKeptReportsPerBoard = 50;

// Appends one line and syncs it; a file whose last line was cut short gets a line break
// first, so the cut line stays the only damaged one. False with the reason on failure.
bool AppendScoreReport(const std::filesystem::path& file, const ScoreReport& report,
                       std::string& error);

// Every report the file holds, oldest first, read once for all the boards.
struct ScoreFile {
    std::vector<ScoreReport> reports;
    int damagedLines = 0;
    std::string problem;  // why the file could not be read (too large, not a regular file)
};
ScoreFile ReadScoreFile(const std::filesystem::path& file);

// One leaderboard as the file holds it.
struct Scoreboard {
    std::optional<int64_t> best;
    std::vector<ScoreReport> recent;  // newest first
    int damagedLines = 0;             // of the whole file
};
Scoreboard ScoreboardOf(const ScoreFile& scores, std::string_view leaderboardId,
                        size_t recentCount);
Scoreboard ReadScoreboard(const std::filesystem::path& file, std::string_view leaderboardId,
                          size_t recentCount);

}  // namespace snaptongue
