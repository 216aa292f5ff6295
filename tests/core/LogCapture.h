#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

// Collects the log lines written while it lives, and keeps them off the terminal.
class LogCapture {
public:
    LogCapture() {
        eng::Log::SetQuiet(true);
        sink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view msg) {
            (level == eng::LogLevel::Error ? errors : level == eng::LogLevel::Warning ? warnings : infos)
                .emplace_back(msg);
        });
    }
    ~LogCapture() {
        eng::Log::RemoveSink(sink_);
        eng::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Some error line contains every one of the pieces.
    bool ErrorMentions(std::initializer_list<std::string> pieces) const {
        for (auto& line : errors) {
            bool all = true;
            for (auto& p : pieces) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    std::vector<std::string> errors, warnings, infos;

private:
    int sink_ = -1;
};
