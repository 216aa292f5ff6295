#pragma once
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine's log: standard error, and a file when one is opened.
namespace Log {
void Info(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);
void Write(LogLevel level, std::string_view msg);
// Also append every line to this file (empty path: stop).
bool OpenFile(const std::filesystem::path& file);
// Tests silence standard error and/or watch the lines.
void SetQuiet(bool quiet);
using Sink = std::function<void(LogLevel, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);
}  // namespace Log

// Str("a", 1, 2.5f) -> "a12.5": quick message building.
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}

}  // namespace eng
