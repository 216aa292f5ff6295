#pragma once
// Runs the game binary (or any command) from tests and reads what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct ShellResult {
    int code = -1;  // -1: did not exit normally (a crash)
    std::string output;  // standard output and standard error together
};

inline ShellResult Shell(const std::string& cmd) {
    ShellResult r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The lines of the output that report an error.
inline std::vector<std::string> ErrorLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("error:", 0) == 0) lines.push_back(l);
    return lines;
}

}  // namespace testsupport
