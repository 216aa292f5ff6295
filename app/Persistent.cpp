#include "app/Modes.h"

#include "engine/Engine.h"

namespace app {

void CreatePersistentObjects(eng::Engine& engine) {
    (void)engine;
}

}  // namespace app
