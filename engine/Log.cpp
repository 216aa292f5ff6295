/*
 * Sends each message to standard error, an optional file and the registered sinks, all kept in one
 * state behind a mutex. Write does the delivery; the other public calls go through it or change
 * that state under the same lock.
 */
#include "Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace eng::Log {
namespace {
struct State {
    std::mutex mu;  // the web thread may log too
    std::ofstream file;
    bool quiet = false;
    int nextSink = 1;
    std::map<int, Sink> sinks;
};
State& S() {
    static State s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Write(LogLevel level, std::string_view msg) {
    auto& s = S();
    // Sinks are copied under the lock and called after its release, so a sink may call back into
    // the log without deadlocking. A sink removed from another thread meanwhile can still receive
    // this message.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lk(s.mu);
        if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(msg.size()), msg.data());
        if (s.file.is_open()) {
            s.file << Prefix(level) << msg << '\n';
            // Pushes each line out at once, so a crash does not lose buffered ones.
            s.file.flush();
        }
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, msg);
}

void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
void Error(std::string_view msg) { Write(LogLevel::Error, msg); }

bool OpenFile(const std::filesystem::path& file) {
    auto& s = S();
    std::lock_guard lk(s.mu);
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return true;
    s.file.open(file, std::ios::app);
    return s.file.is_open();
}

void SetQuiet(bool quiet) {
    std::lock_guard lk(S().mu);
    S().quiet = quiet;
}

int AddSink(Sink sink) {
    std::lock_guard lk(S().mu);
    // The counter only goes up, so a stale id cannot remove a newer sink.
    int id = S().nextSink++;
    S().sinks[id] = std::move(sink);
    return id;
}

void RemoveSink(int id) {
    std::lock_guard lk(S().mu);
    S().sinks.erase(id);
}

}  // namespace eng::Log
