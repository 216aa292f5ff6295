#include "app/Game.h"

#include "app/FrontEnd.h"
#include "app/Modes.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/WindowRunner.h"

namespace app {

int RunGame(const Options& o) {
    if (!o.checkLevels.empty()) return RunLevelCheck(o);
    // Before anything opens sound or reads files: a window run with no display stops at once.
    if (std::string error; OpensWindow(o) && !eng::CanOpenWindow(error)) {
        eng::Log::Error(error);
        return 1;
    }
    eng::Engine engine;
    engine.SetDataDir(o.dataDir.empty() ? eng::DefaultDataDir() : std::filesystem::path(o.dataDir));
    if (o.seed) engine.random().Seed(*o.seed);
    RegisterComponents();
    RegisterScenes(engine);
    // A window plays sound: the device opens before the sound managers wake.
    WindowSound sound(o);
    // The long-lived managers exist in every mode, as the first scene makes them.
    CreatePersistentObjects(engine);
    if (o.console) return RunConsole(engine, o);
    return RunFrontEnd(engine, o);
}

}  // namespace app
