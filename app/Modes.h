#pragma once
#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

// Registers every component type that templates may name (engine and game).
void RegisterComponents();
// Registers the scene builders ("Splash", "Map", "Play", ...).
void RegisterScenes(eng::Engine& engine);
// Creates the managers that live for the whole run (settings, level loader,
// player data, audio, ...), marked to survive scene loads.
void CreatePersistentObjects(eng::Engine& engine);

// The modes of the executable; each returns the exit code.
int RunLevelCheck(const Options& o);                 // --check-level FILE...
int RunConsole(eng::Engine& engine, const Options& o);  // --console
int RunFrontEnd(eng::Engine& engine, const Options& o); // window, or --screenshot offscreen

}  // namespace app
