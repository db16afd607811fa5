// The log: stderr from a chosen level up, the whole log in a file (what came before it too),
// every line in memory.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(Log, StderrGetsItsLevelAndUpTheFileGetsEverything) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("snaptongue-log-test-" + std::to_string(::getpid()) + ".log");
    testing::internal::CaptureStderr();
    {
        engine::Log log(true, engine::LogLevel::Warning);
        log.Info("before the file");
        std::string error;
        ASSERT_TRUE(log.WriteToFile(file, error)) << error;
        log.Notice("a screenshot");
        log.Warning("a warning");
        log.Error("an error");
        EXPECT_EQ(log.Entries().size(), 4u);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] a warning\n[error] an error\n");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[info] before the file\n[notice] a screenshot\n[warning] a warning\n"
              "[error] an error\n");
    std::filesystem::remove(file);
}

// However long a run logs: memory holds the latest lines within its bound, a line is cut at its
// cap, and the file stops at its own with a line that says so.
TEST(Log, MemoryLinesAndTheFileAreBounded) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("snaptongue-log-bound-" + std::to_string(::getpid()) + ".log");
    engine::Log log(false);
    std::string error;
    ASSERT_TRUE(log.WriteToFile(file, error)) << error;
    const std::string huge(engine::Log::kMaxLineBytes * 3, 'k');
    log.Warning("services.cfg line 1: unknown setting " + huge);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_LT(log.Entries()[0].text.size(), engine::Log::kMaxLineBytes + 64);
    EXPECT_NE(log.Entries()[0].text.find("bytes more)"), std::string::npos);
    const std::string line(engine::Log::kMaxLineBytes, 'x');
    for (uint64_t written = 0; written < engine::Log::kMaxFileBytes + line.size();
         written += line.size() + 8)
        log.Info(line);
    log.Info("last");
    size_t held = 0;
    for (const engine::LogEntry& e : log.Entries()) held += e.text.size();
    EXPECT_LE(held, engine::Log::kMemoryBytes);
    EXPECT_EQ(log.Entries().back().text, "last");
    EXPECT_LE(std::filesystem::file_size(file), engine::Log::kMaxFileBytes + 100);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(text.ends_with("[warning] The log file is full; the rest goes only to stderr\n"));
    std::filesystem::remove(file);
}

TEST(Log, LevelNamesReadBack) {
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Notice, engine::LogLevel::Warning,
                       engine::LogLevel::Error})
        EXPECT_EQ(engine::ParseLogLevel(engine::LogLevelName(level)), level);
    // An unknown name gives an empty result, not some default level.
    EXPECT_FALSE(engine::ParseLogLevel("debug"));
}

}  // namespace
