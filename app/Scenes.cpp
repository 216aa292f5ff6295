#include "app/Modes.h"
#include "app/SampleScene.h"

#include "engine/Engine.h"

namespace app {

void RegisterScenes(eng::Engine& engine) {
    (void)engine;
    RegisterSampleScene(engine);
}

}  // namespace app
