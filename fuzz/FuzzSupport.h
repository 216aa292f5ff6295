#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Shared by the fuzz entries. A broken promise stops the run with its message,
// so the fuzzer keeps the input; readers of files get a scratch folder.
namespace fuzz {

[[noreturn]] void Fail(std::string_view what);
inline void Check(bool ok, std::string_view what) {
    if (!ok) Fail(what);
}

// A folder of this process's own (in memory when the machine has /dev/shm),
// emptied on every call, removed at exit.
const std::filesystem::path& FreshScratchDir();

// The log stays off the terminal (a fuzzer runs millions of inputs).
void QuietLog();

// A message shows no raw bytes: it is well-formed UTF-8 without control characters.
void CheckPrintable(const std::string& message);
// A message names where the data came from, and shows no raw bytes.
void CheckMessage(const std::string& message, const std::string& name);

// Checks every warning and error the log receives while it lives.
class LogMessageCheck {
public:
    explicit LogMessageCheck(std::string name);
    ~LogMessageCheck();
    LogMessageCheck(const LogMessageCheck&) = delete;
    LogMessageCheck& operator=(const LogMessageCheck&) = delete;

private:
    std::string name_;
    int sink_;
};

}  // namespace fuzz
