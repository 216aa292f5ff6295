#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

namespace {
bool Fail(std::string* error, const fs::path& file, const std::string& what) {
    if (error) *error = file.string() + ": " + what;
    return false;
}

bool SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error, bool keepPrevious) {
    std::error_code ec;
    fs::path dir = file.parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, file, std::string("cannot create temporary file: ") + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            fs::remove(tmp, ec);
            return Fail(error, file, std::string("write failed: ") + std::strerror(e));
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        fs::remove(tmp, ec);
        return Fail(error, file, std::string("flush failed: ") + std::strerror(e));
    }
    if (::close(fd) != 0) {
        fs::remove(tmp, ec);
        return Fail(error, file, "close failed");
    }
    if (keepPrevious && fs::exists(file, ec)) {
        fs::path bak = file;
        bak += ".bak";
        // A hard link keeps the old version without a window in which no file exists.
        fs::remove(bak, ec);
        fs::create_hard_link(file, bak, ec);
        if (ec) fs::copy_file(file, bak, fs::copy_options::overwrite_existing, ec);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int e = errno;
        fs::remove(tmp, ec);
        return Fail(error, file, std::string("rename failed: ") + std::strerror(e));
    }
    SyncFolder(dir);
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot open";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = file.string() + ": read failed";
        return std::nullopt;
    }
    return ss.str();
}

fs::path KeepAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::error_code ec;
    for (int i = 0; i < 100; ++i) {
        fs::path aside = file;
        std::string suffix = std::string(".broken-").append(stamp);
        if (i) suffix.append("-").append(std::to_string(i));
        aside += suffix;
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? fs::path() : aside;
    }
    return {};
}

fs::path DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "cookie";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "cookie";
    return fs::current_path() / "cookie-data";
}

}  // namespace eng
