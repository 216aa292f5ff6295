#include "app/Modes.h"

#include "engine/Engine.h"

namespace app {

int RunFrontEnd(eng::Engine& engine, const Options& o) {
    (void)o;
    // Until the window exists: run a second of virtual time and stop.
    engine.Advance(1.0);
    engine.ApplicationQuit();
    return 0;
}

}  // namespace app
