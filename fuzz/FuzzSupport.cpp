/*
 * Gives the fuzz entries their way of stopping and their surroundings. Fail prints a reason and
 * aborts, FreshScratchDir hands back one folder per process that it empties on each call, and the
 * message checks turn badly formed text into a failure. LogMessageCheck joins these by passing
 * each message above or below Info level through CheckMessage while its sink is registered.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace fuzz {
namespace fs = std::filesystem;

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", int(what.size()), what.data());
    std::abort();
}

namespace {
struct Scratch {
    fs::path path;
    Scratch() {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string tmpl = (base / "cookie-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable
        // string.
        if (char* p = ::mkdtemp(tmpl.data())) path = p;
        if (path.empty()) Fail("cannot make a scratch folder in " + base.string());
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
}  // namespace

const fs::path& FreshScratchDir() {
    static Scratch scratch;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(scratch.path, ec)) fs::remove_all(e.path(), ec);
    return scratch.path;
}

void QuietLog() { eng::Log::SetQuiet(true); }

namespace {
bool Printable(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte sets the length: 0xC3 gives 2, while a stray continuation byte such as
        // 0x80 gives 0 and is refused below.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 1 && b < 0x20 && b != '\n' && b != '\t') || b == 0x7F ||
            (n == 2 && b < 0xC2))
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}
}  // namespace

void CheckPrintable(const std::string& message) { Check(Printable(message), "a message shows raw bytes: " + message); }

void CheckMessage(const std::string& message, const std::string& name) {
    Check(message.find(name) != std::string::npos, "a message does not name " + name + ": " + message);
    CheckPrintable(message);
}

LogMessageCheck::LogMessageCheck(std::string name) : name_(std::move(name)) {
    // The sink captures this, so the destructor must remove it before name_ goes away.
    sink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view msg) {
        if (level != eng::LogLevel::Info) CheckMessage(std::string(msg), name_);
    });
}

LogMessageCheck::~LogMessageCheck() { eng::Log::RemoveSink(sink_); }

}  // namespace fuzz
