#pragma once
#include <functional>
#include <string>

namespace eng::Browser {
// Opens an address in the platform's browser. Without a backend (tests, the
// console) the address is only logged. False when it could not be opened.
bool Open(const std::string& address);
// The backend's way of opening an address (null: log only).
void SetOpener(std::function<bool(const std::string&)> opener);
}  // namespace eng::Browser
