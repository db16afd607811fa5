/*
 * Sends each message to as many as three places: stderr when echoing is on and the level is high
 * enough, a size-limited file when one is open, and a bounded memory that drops its oldest
 * entries. Overlong text is cut once, before all three, so they hold the same words. A file opened
 * late begins with what memory still holds.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
constexpr LogLevel kLevels[] = {LogLevel::Info, LogLevel::Notice, LogLevel::Warning,
                                LogLevel::Error};

std::string Line(LogLevel level, std::string_view text) {
    return std::string("[") + LogLevelName(level) + "] " + std::string(text) + "\n";
}

// What a line keeps of a text too long for the log.
std::string Capped(std::string_view text) {
    if (text.size() <= Log::kMaxLineBytes) return std::string(text);
    // A text 10 bytes over the limit keeps its start and ends in "... (10 bytes more)".
    return std::string(text.substr(0, Log::kMaxLineBytes)) + "... (" +
           std::to_string(text.size() - Log::kMaxLineBytes) + " bytes more)";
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

// The match is exact, case included: "warning" is a level, "Warning" gives nullopt. A level absent
// from kLevels cannot be parsed.
std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (LogLevel level : kLevels)
        if (name == LogLevelName(level)) return level;
    return std::nullopt;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string line = Capped(text);
    if (echoToStderr_ && level >= stderrLevel_) std::fputs(Line(level, line).c_str(), stderr);
    // A line is written as it comes, so a crash keeps everything before it.
    if (file_) WriteToFileLine(Line(level, line));
    Keep(level, std::move(line));
}

void Log::Keep(LogLevel level, std::string text) {
    heldBytes_ += text.size();
    entries_.push_back({level, std::move(text)});
    // The newest entry stays even when it alone exceeds the limit.
    while (heldBytes_ > kMemoryBytes && entries_.size() > 1) {
        heldBytes_ -= entries_.front().text.size();
        entries_.pop_front();
    }
}

void Log::WriteToFileLine(const std::string& line) {
    std::string ignored;
    if (fileBytes_ + line.size() <= kMaxFileBytes) {
        fileBytes_ += line.size();
        file_->Write(line, ignored);
        return;
    }
    // A run that logs without end (a fault repeated every frame) must not fill the disk.
    file_->Write(Line(LogLevel::Warning, "The log file is full; the rest goes only to stderr"),
                 ignored);
    // With the file closed, Write skips it from here on, so the notice above is written once.
    file_.reset();
}

bool Log::WriteToFile(const std::filesystem::path& file, std::string& error) {
    std::optional<WritableFile> opened =
        WritableFile::Open(file, WritableFile::Mode::Truncate, error);
    if (!opened) return false;
    // Lines logged before the file was opened, such as the engine's seed line, go in first; file_
    // is set only once they are written.
    std::string earlier;
    for (const LogEntry& e : entries_) earlier += Line(e.level, e.text);
    if (!opened->Write(earlier, error)) return false;
    file_ = std::move(opened);
    fileBytes_ = earlier.size();
    return true;
}

bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Compares whole texts, not parts, and only with entries still held; a text shortened by Capped
// matches only in its shortened form.
int Log::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.text == text; }));
}

}  // namespace engine
