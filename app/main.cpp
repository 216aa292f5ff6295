/*
 * Turns the command line into an exit code: 2 for bad arguments, 0 for help, otherwise whatever
 * RunGame returns.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    std::string error;
    auto opts = app::ParseCommandLine(argc, argv, error);
    if (!opts) {
        std::fprintf(stderr, "cookie: %s\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (opts->help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    return app::RunGame(*opts);
}
