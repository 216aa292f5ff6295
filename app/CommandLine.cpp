#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
    return "usage: cookie [options]\n"
           "  --data-dir DIR         keep settings and the save file in DIR\n"
           "  --seed N               seed the random source\n"
           "  --level N              start on level N\n"
           "  --level-file FILE      start on the level in FILE\n"
           "  --console              read play commands from standard input (no window)\n"
           "  --screenshot FILE.png  render offscreen, write a PNG and exit\n"
           "  --frames N             with --screenshot: frames to run first\n"
           "  --seconds S            with --screenshot: virtual seconds to run first\n"
           "  --check-level FILE...  report every problem of level files\n"
           "  --scene NAME           open a scene by name: Splash (the start), Map, Play, Sample\n";
}

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--seed") {
            uint64_t n;
            if (!value(v) || !ParseNumber(v, n)) return error = error.empty() ? "--seed needs a number" : error, std::nullopt;
            o.seed = n;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return error = "--frames needs a number of frames", std::nullopt;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            try {
                o.seconds = std::stod(v);
            } catch (...) {
                o.seconds = -1;
            }
            if (o.seconds < 0) return error = "--seconds needs a number of seconds", std::nullopt;
        } else if (a == "--level") {
            int n;
            if (!value(v) || !ParseNumber(v, n) || n < 1) return error = "--level needs a level number", std::nullopt;
            o.level = n;
        } else if (a == "--level-file") {
            if (!value(o.levelFile)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--check-level") {
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkLevels.push_back(args[++i]);
            if (o.checkLevels.empty()) return error = "--check-level needs at least one file", std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
