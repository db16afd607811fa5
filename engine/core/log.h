#pragma once
// The engine's log: every line goes into an in-memory sink that tests read back, to stderr
// from a chosen level up, and, once a file is given, the whole log into that file.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Notice: a line the player should see at the default level (a screenshot saved, say).
enum class LogLevel { Info, Notice, Warning, Error };

// "info", "notice", "warning", "error"; empty for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view name);
const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
  public:
    explicit Log(bool echoToStderr = true, LogLevel stderrLevel = LogLevel::Info)
        : echoToStderr_(echoToStderr), stderrLevel_(stderrLevel) {}
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Notice(std::string_view text) { Write(LogLevel::Notice, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // From now on every line, of every level, also goes to `file` (replaced), beginning with
    // those logged so far. False when it cannot be written (the log goes on without it).
    bool WriteToFile(const std::filesystem::path& file);

    // Everything logged since the start (or the last Clear), oldest first.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    bool echoToStderr_;
    LogLevel stderrLevel_;
    std::FILE* file_ = nullptr;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
