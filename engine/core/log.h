#pragma once
// The engine's log: every line goes to stderr with its level and into an in-memory sink that
// tests read back.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
  public:
    explicit Log(bool echoToStderr = true) : echoToStderr_(echoToStderr) {}

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // Everything logged since the start (or the last Clear), oldest first.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    bool echoToStderr_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
