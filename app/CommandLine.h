#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for. Each mode adds its options here.
struct Options {
    std::string dataDir;          // --data-dir DIR
    std::optional<uint64_t> seed; // --seed N
    bool console = false;         // --console
    bool headless = false;        // --headless: no window, virtual clock
    std::string screenshot;       // --screenshot FILE.png
    int frames = -1;              // --frames N
    double seconds = -1;          // --seconds S
    std::optional<int> level;     // --level N
    std::string levelFile;        // --level-file FILE
    std::vector<std::string> checkLevels;  // --check-level FILE...
    std::string scene;            // --scene NAME: the scene the front end opens (default "Play")
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
std::string Usage();

}  // namespace app
