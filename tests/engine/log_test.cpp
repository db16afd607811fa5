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

TEST(Log, LevelNamesReadBack) {
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Notice, engine::LogLevel::Warning,
                       engine::LogLevel::Error})
        EXPECT_EQ(engine::ParseLogLevel(engine::LogLevelName(level)), level);
    EXPECT_FALSE(engine::ParseLogLevel("debug"));
}

}  // namespace
