#include <iostream>
#include <string>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace app {

int RunConsole(eng::Engine& engine, const Options& o) {
    PlayConsole console(engine);
    std::string error;
    if (o.level && !console.LoadLevel(*o.level, error)) eng::Log::Error(error);
    if (!o.levelFile.empty() && !console.LoadFile(o.levelFile, error)) eng::Log::Error(error);
    // Without a level the session starts where the game does.
    if (!o.level && o.levelFile.empty()) engine.LoadSceneNow("Splash");
    std::string line;
    // The game may end itself too (the exit dialog's Exit button).
    while (!console.quitRequested() && !engine.quitRequested() && std::getline(std::cin, line)) {
        std::cout << console.Execute(line);
        std::cout.flush();
    }
    if (!engine.quitRequested()) engine.ApplicationQuit();
    return 0;
}

}  // namespace app
