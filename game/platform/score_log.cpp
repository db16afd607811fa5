#include "game/platform/score_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>

#include "game/platform/analytics.h"

namespace snaptongue {
namespace {

struct Value {
    std::string text;
    bool quoted = false;  // a string, else a whole number
};
using Members = std::map<std::string, Value>;

// A reader for the one flat object of a line: string keys, string or whole-number values.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    std::optional<Members> Object() {
        Members members;
        if (!Take('{')) return std::nullopt;
        if (Take('}')) return End(members);
        do {
            std::optional<std::string> key = String();
            if (!key || !Take(':')) return std::nullopt;
            const bool quoted = Peek() == '"';
            std::optional<std::string> value = quoted ? String() : Number();
            if (!value) return std::nullopt;
            members[*key] = {*value, quoted};
        } while (Take(','));
        if (!Take('}')) return std::nullopt;
        return End(members);
    }

  private:
    std::optional<Members> End(Members& members) {
        SkipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return std::move(members);
    }
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r'))
            ++at_;
    }
    char Peek() {
        SkipSpace();
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    std::optional<std::string> Number() {
        const size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        if (at_ == start) return std::nullopt;
        return std::string(text_.substr(start, at_ - start));
    }
    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            switch (const char e = text_[at_++]) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                default:
                    return std::nullopt;  // nothing this service writes
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// The file descriptor, closed with the object.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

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

std::optional<ScoreReport> ParseScoreReportLine(std::string_view line) {
    const auto members = LineReader(line).Object();
    if (!members) return std::nullopt;
    const auto id = members->find("leaderboard");
    const auto value = members->find("value");
    const auto time = members->find("time");
    if (id == members->end() || !id->second.quoted || value == members->end() ||
        value->second.quoted || (time != members->end() && !time->second.quoted))
        return std::nullopt;
    ScoreReport report;
    report.leaderboardId = id->second.text;
    const std::string& digits = value->second.text;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), report.value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (time != members->end()) report.time = time->second.text;
    return report;
}

bool AppendScoreReport(const std::filesystem::path& file, const ScoreReport& report,
                       std::string& error) {
    Fd out{::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    std::string bytes = ScoreReportLine(report) + "\n";
    if (out.fd >= 0 && EndsCutShort(out.fd)) bytes.insert(0, "\n");
    if (out.fd < 0 || !WriteAll(out.fd, bytes) || ::fsync(out.fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

Scoreboard ReadScoreboard(const std::filesystem::path& file, std::string_view leaderboardId,
                          size_t recentCount) {
    Scoreboard board;
    std::vector<ScoreReport> reports;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::optional<ScoreReport> report = ParseScoreReportLine(line);
        if (!report) {
            ++board.damagedLines;
            continue;
        }
        if (report->leaderboardId != leaderboardId) continue;
        if (!board.best || report->value > *board.best) board.best = report->value;
        reports.push_back(std::move(*report));
    }
    for (auto it = reports.rbegin(); it != reports.rend() && board.recent.size() < recentCount;
         ++it)
        board.recent.push_back(std::move(*it));
    return board;
}

}  // namespace snaptongue
