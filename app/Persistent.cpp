#include "app/Modes.h"

#include "engine/Engine.h"
#include "meta/GameData.h"

namespace app {

void CreatePersistentObjects(eng::Engine& engine) {
    (void)engine;
    // Player data: loads the save file, or writes a new player's, as it wakes.
    engine.CreateObject("GameData")->AddComponent<GameData>();
}

}  // namespace app
