/*
 * Replaces and reads whole files through POSIX calls, moves a file aside under a stamped name, and
 * picks the data folder. A write fills a sibling file ending in ".tmp", which takes the target's
 * name only once its bytes are flushed, so a failure before that leaves the target as it was. A
 * read opens first and examines the open descriptor, so the checks and the bytes concern the same
 * file. Failures come back as false, nullopt or an empty path.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>

namespace eng {
namespace fs = std::filesystem;

namespace {
bool Fail(std::string* error, const fs::path& file, const std::string& what) {
    if (error) *error = file.string() + ": " + what;
    return false;
}

// A rename changes the folder's entries, and those are sure to be on disk only after the folder
// itself is flushed. An empty path, the parent of a bare file name, means the current folder.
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
    // The error code is not looked at here: a folder that could not be made shows up as a failed
    // open below.
    if (!dir.empty()) fs::create_directories(dir, ec);
    fs::path tmp = file;
    // Beside the target, because rename cannot cross file systems. "a.json" is written as
    // "a.json.tmp".
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, file, std::string("cannot create temporary file: ") + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take fewer bytes than asked. If 4096 of 10000 are taken, the next call
        // starts at 4096 with 5904 left.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close and remove may overwrite errno.
            int e = errno;
            ::close(fd);
            fs::remove(tmp, ec);
            return Fail(error, file, std::string("write failed: ") + std::strerror(e));
        }
        done += size_t(n);
    }
    // Must come before the rename, or a crash could leave the new name on disk without its
    // content.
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
        // The rename below replaces only the name, so the old content lives on under ".bak". Where
        // hard links are not possible, a copy is made.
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

std::optional<std::string> ReadWholeFile(const fs::path& file, std::string* error, std::uintmax_t maxBytes) {
    auto fail = [&](const std::string& what) -> std::optional<std::string> {
        if (error) *error = what;
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe in the file's place cannot wait for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return fail(std::string("cannot open (") + std::strerror(errno) + ")");
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::string("cannot be examined (") + std::strerror(errno) + ")");
    if (S_ISDIR(st.st_mode)) return fail("is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail("is not a regular file (a pipe, socket or device)");
    if (std::uintmax_t(st.st_size) > maxBytes)
        return fail("too large: " + std::to_string(st.st_size) + " bytes, over the limit of " +
                    std::to_string(maxBytes) + " bytes");
    std::string out;
    out.resize(size_t(st.st_size));
    size_t done = 0;
    // Only a read of 0 bytes ends the loop, so a full buffer is enlarged first. An empty file
    // starts with 4096 bytes of room, since asking for 0 bytes would look like the end.
    while (true) {
        // The file may have grown since it was measured; never read past the limit.
        if (done == out.size()) {
            if (out.size() > maxBytes) return fail("too large: it grew over the limit of " + std::to_string(maxBytes) + " bytes");
            // One byte beyond the limit tells a file that just fits from one that grew: with a
            // limit of 10, an eleventh byte means too large.
            out.resize(std::min<std::uintmax_t>(maxBytes + 1, out.size() + 4096));
        }
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(std::string("read failed (") + std::strerror(errno) + ")");
        }
        if (n == 0) break;
        done += size_t(n);
    }
    if (done > maxBytes) return fail("too large: it grew over the limit of " + std::to_string(maxBytes) + " bytes");
    out.resize(done);
    return out;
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
        // A rename would replace an existing file, so taken names are skipped. A second file
        // within the same second gets "-1" after the stamp, and the tries end at "-99".
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? fs::path() : aside;
    }
    return {};
}

// A variable that is set but empty counts as unset. Without either one the folder lies under the
// current directory.
fs::path DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "cookie";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "cookie";
    return fs::current_path() / "cookie-data";
}

}  // namespace eng
