#include "Browser.h"

#include "Log.h"

namespace eng::Browser {
namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}
}  // namespace

bool Open(const std::string& address) {
    // Only web addresses: a setting must never start a program.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
        Log::Error("not a web address: " + address);
        return false;
    }
    if (!Opener()) {
        Log::Info("browser: " + address);
        return true;
    }
    return Opener()(address);
}

void SetOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }
}  // namespace eng::Browser
