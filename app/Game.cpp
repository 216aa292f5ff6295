#include "app/Game.h"

#include <cstdio>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace app {

int RunGame(const Options& o) {
    eng::Engine engine;
    engine.SetDataDir(o.dataDir.empty() ? eng::DefaultDataDir() : std::filesystem::path(o.dataDir));
    if (o.seed) engine.random().Seed(*o.seed);
    // The window and the scenes arrive with the front end; until then run headless.
    engine.Advance(1.0);
    engine.ApplicationQuit();
    return 0;
}

}  // namespace app
