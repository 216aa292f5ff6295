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

void CheckNamed(const std::string& message, const std::string& name) {
    Check(message.find(name) != std::string::npos, "a message does not name " + name + ": " + message);
}

}  // namespace fuzz
