#include "app/Modes.h"

#include "engine/Engine.h"

namespace app {

void RegisterScenes(eng::Engine& engine) {
    (void)engine;
}

}  // namespace app
