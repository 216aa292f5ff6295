#include <iostream>
#include <string>

#include "app/Modes.h"
#include "engine/Engine.h"

namespace app {

int RunConsole(eng::Engine& engine, const Options& o) {
    (void)o;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") break;
        std::cout << "error: unknown command\n";
    }
    engine.ApplicationQuit();
    return 0;
}

}  // namespace app
