/*
 * Gathers the registration of the sample, play, splash and map scenes into one call on the engine.
 */
#include "app/Modes.h"
#include "app/PlayScene.h"
#include "app/SampleScene.h"
#include "app/StartScenes.h"

#include "engine/Engine.h"

namespace app {

void RegisterScenes(eng::Engine& engine) {
    (void)engine;
    RegisterSampleScene(engine);
    RegisterPlayScene(engine);
    RegisterSplashScene(engine);
    RegisterMapScene(engine);
}

}  // namespace app
