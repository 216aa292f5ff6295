#include <cstdio>

#include "app/Modes.h"

namespace app {

int RunLevelCheck(const Options& o) {
    (void)o;
    std::fprintf(stderr, "cookie: level checking is not available yet\n");
    return 2;
}

}  // namespace app
