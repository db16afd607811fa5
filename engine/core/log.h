#pragma once
// The engine's log: every line goes into an in-memory sink that tests read back, to stderr
// from a chosen level up, and, once a file is given, the whole log into that file. Memory holds
// only the latest lines, so a long run does not grow with its log; a line longer than
// kMaxLineBytes is cut there, and the file stops, with a line that says so, at kMaxFileBytes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_file.h"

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
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Notice(std::string_view text) { Write(LogLevel::Notice, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    static constexpr std::size_t kMaxLineBytes = 8 * 1024;
    static constexpr std::size_t kMemoryBytes = 256 * 1024;
    static constexpr uint64_t kMaxFileBytes = 32 * 1024 * 1024;

    // From now on every line, of every level, also goes to `file` (emptied first, and never a
    // link or anything but a regular file), beginning with those logged so far. False with the
    // reason when it cannot be written (the log goes on without it).
    bool WriteToFile(const std::filesystem::path& file, std::string& error);

    // The latest lines logged since the start (or the last Clear), oldest first: as many as
    // kMemoryBytes of text hold.
    const std::deque<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() {
        entries_.clear();
        heldBytes_ = 0;
    }

  private:
    void Keep(LogLevel level, std::string text);
    void WriteToFileLine(const std::string& line);

    bool echoToStderr_;
    LogLevel stderrLevel_;
    std::optional<WritableFile> file_;
    uint64_t fileBytes_ = 0;
    std::deque<LogEntry> entries_;
    std::size_t heldBytes_ = 0;
};

}  // namespace engine
