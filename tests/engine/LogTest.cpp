/*
 * Checks that log lines reach a registered sink the whole time, while the log file gets just those
 * written between opening it and closing it with an empty path. The sink tags each line with its
 * level, so one vector shows both order and level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(LogTest, LinesGoToSinksAndToTheFileWhenOpened) {
    fs::path file = fs::temp_directory_path() / ("cookie-log-" + std::to_string(::getpid()) + ".txt");
    fs::remove(file);
    std::vector<std::string> seen;
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        seen.push_back(std::string(l == LogLevel::Error ? "E " : l == LogLevel::Warning ? "W " : "I ") + std::string(m));
    });
    Log::SetQuiet(true);
    Log::Info("before the file");
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Warning(Str("level ", 7, " has ", 2.5, " stars"));
    Log::Error("broken");
    Log::OpenFile({});  // stop writing the file
    Log::Info("after the file");
    Log::SetQuiet(false);
    Log::RemoveSink(sink);
    EXPECT_EQ(seen, (std::vector<std::string>{"I before the file", "W level 7 has 2.5 stars", "E broken", "I after the file"}));
    // Both Info lines fall outside the time the file was open, so it holds the middle two, each
    // prefixed with its lower-case level.
    EXPECT_EQ(ReadWholeFile(file).value_or(""), "warning: level 7 has 2.5 stars\nerror: broken\n");
    fs::remove(file);
}
