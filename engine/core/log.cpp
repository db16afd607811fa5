/*
 * Sends each line to stderr, an optional file and memory, with one shared format for both streams.
 * The entries kept in memory let a file opened late still be complete: opening it replays them,
 * and later writes are appended directly.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

namespace {
constexpr LogLevel kLevels[] = {LogLevel::Info, LogLevel::Notice, LogLevel::Warning,
                                LogLevel::Error};

void WriteLine(std::FILE* to, LogLevel level, std::string_view text) {
    // The precision bounds the read, as a string_view need not end in a null character.
    std::fprintf(to, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Notice:
            return "notice";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    // Matching against LogLevelName keeps both directions in step; a new level needs a place in
    // kLevels as well as a case there.
    for (LogLevel level : kLevels)
        if (name == LogLevelName(level)) return level;
    return std::nullopt;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (echoToStderr_ && level >= stderrLevel_) WriteLine(stderr, level, text);
    if (file_) {
        WriteLine(file_, level, text);
        // Flushed line by line, so what was logged before a crash is already out of the buffer.
        std::fflush(file_);
    }
    entries_.push_back({level, std::string(text)});
}

bool Log::WriteToFile(const std::filesystem::path& file) {
    // Opened before the old file is closed, so a failure leaves the current one in use.
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (!opened) return false;
    if (file_) std::fclose(file_);
    file_ = opened;
    for (const LogEntry& e : entries_) WriteLine(file_, e.level, e.text);
    std::fflush(file_);
    return true;
}

bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int Log::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.text == text; }));
}

}  // namespace engine
