#include "app/Modes.h"
#include "app/PlayScene.h"
#include "app/SampleScene.h"

#include "engine/Engine.h"

namespace app {

void RegisterScenes(eng::Engine& engine) {
    (void)engine;
    RegisterSampleScene(engine);
    RegisterPlayScene(engine);
}

}  // namespace app
